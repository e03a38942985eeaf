/*
 * Activates biker3, if set, through a delayed call by the name registered in onCreate.
 */
#include "combat/rivals/older/activate.h"

#include "engine/core/Object.h"

void activate::onCreate() { method("showBiker", &activate::showBiker); }
void activate::onStart() { invoke("showBiker", 1.25f); }
void activate::showBiker() {
    if (biker3) biker3->setActive(true);
}
