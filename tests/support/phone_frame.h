#pragma once
#include <memory>

#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_root.h"
#include "support/test_engine.h"

namespace testing_support {

// While it lives, every engine step draws the UI into a phone-size (1080 x 1920) software frame:
// for benchmarks of whole frames.
class SoftwarePhoneFrame {
 public:
  explicit SoftwarePhoneFrame(TestEngine& engine)
      : device_(engine::RenderDevice::CreateHeadless(1080, 1920)),
        render_(std::make_unique<engine::RenderSystem>(*engine, device_.get())),
        producer_(engine::UIRoot::InstallLayerProducer()) {
    render_->SetPresentEveryFrame(true);
  }
  ~SoftwarePhoneFrame() { engine::RenderSystem::RemoveLayerProducer(producer_); }
  SoftwarePhoneFrame(const SoftwarePhoneFrame&) = delete;
  SoftwarePhoneFrame& operator=(const SoftwarePhoneFrame&) = delete;

 private:
  std::unique_ptr<engine::RenderDevice> device_;
  std::unique_ptr<engine::RenderSystem> render_;
  int producer_;
};

}  // namespace testing_support
