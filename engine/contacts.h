#pragma once
// Contacts: an element flagged `trigger` reports each `collider` element whose rectangle enters it,
// through Component::OnTriggerEnter on the trigger's components, once per entry.
#include "engine/component.h"
#include "engine/element.h"
