/*
 * On each enable, switches its event system and input module together: on when no event system is
 * current or its own already is, off when another one is.
 */
#include "monetization/support/EventSystemEnabler.h"

#include "engine/assets/Fields.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputModule.h"

namespace vantor {

void EventSystemEnabler::Describe(Fields& fields) {
    fields.Required("m_EventSystem", m_EventSystem).Required("m_InputModule", m_InputModule);
}

void EventSystemEnabler::OnEnable() {
    const bool needed = !EventSystem::Current() || EventSystem::Current() == m_EventSystem;
    m_InputModule->SetEnabled(needed);
    m_EventSystem->SetEnabled(needed);
}

}  // namespace vantor
