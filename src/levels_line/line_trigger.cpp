/*
 * Records trigger contacts by the first letter of their name, so third-column slots ("t…") are
 * passed over.
 */
#include "levels_line/line_trigger.h"

#include "platform/physics/collider_2d.h"

namespace smile {

void LineTrigger::OnTriggerEnter2D(Collider2D& other) {
    const std::string& name = other.name();
    if (!name.empty() && (name[0] == 's' || name[0] == 'f')) _currentSmiles.push_back(other.gameObject());
}

}  // namespace smile
