#pragma once
// Everything of the engine at once: the element tree, components, their Describe tables and
// registry, templates, sequences, the engine and the services. Heavy to compile: a file includes
// the headers it uses instead (component.h for a component's own header).
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/component_registry.h"
#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "engine/sequence.h"
#include "engine/template.h"
#include "services/services.h"
