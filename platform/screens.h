#pragma once
// Screens and UI: the element tree, components, templates and the engine that runs them.
#include "platform/engine/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/describe.h"
#include "platform/engine/element.h"
#include "platform/engine/engine.h"
#include "platform/engine/single_instance.h"
#include "platform/engine/template.h"
