#pragma once
// Screens and UI: the element tree, components, templates and the engine that runs them.
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/template.h"
