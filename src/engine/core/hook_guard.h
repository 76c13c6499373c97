#pragma once
#include <exception>
#include <string>

#include "engine/core/log.h"

// Runs a component hook; an error in it is reported and the frame goes on.
#define CARDSTEAD_GUARDED(hook, c, expr)                                                            \
  try {                                                                                            \
    expr;                                                                                          \
  } catch (const std::exception& e) {                                                              \
    ::engine::Log::Error(std::string(hook) + " of " + (c)->TypeName() + " on '" + (c)->name() +    \
                         "' failed: " + e.what());                                                 \
  }
