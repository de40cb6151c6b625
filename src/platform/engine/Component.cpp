/*
 * Passes a component's requests on to its engine, which is reached through the host object and so
 * not yet in the constructor.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Scheduler.h"

namespace brisk {

Services& Component::services() const { return engine().services(); }
Log& Component::log() const { return engine().log(); }
Random& Component::random() const { return engine().random(); }
const std::string& Component::Tr(std::string_view term) const { return engine().Tr(term); }
float Component::DeltaTime() const { return engine().DeltaTime(); }

RoutineHandle Component::StartRoutine(Routine routine) { return engine().scheduler().Start(*this, std::move(routine)); }
void Component::StopAllRoutines() { Scheduler::StopAll(*this); }

void Component::SetStepping(bool on) {
    wantsFrames = on;
    // Switching off only clears the flag, and the engine drops the entry after its next pass;
    // switching on has to list the component anew.
    if (on) engine().ListForSteps(*this);
}

Component* Component::FindMatch(Engine& engine, const std::type_info& type, Matcher matches, bool evenIfOff) {
    return engine.FindMatch(type, matches, evenIfOff);
}

}  // namespace brisk
