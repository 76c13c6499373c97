#include "ui/popup_blur_source.h"

#include "engine/core/registry.h"

namespace cardstead {

CARDSTEAD_REGISTER(engine::Register<PopupBlurSource>("PopupBlurSource")
                       .Field("preview", &PopupBlurSource::preview)
                       .Field("blurSize", &PopupBlurSource::blurSize)
                       .Field("iterations", &PopupBlurSource::iterations));

}  // namespace cardstead
