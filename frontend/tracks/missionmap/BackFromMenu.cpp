/*
 * Runs once on start and does nothing unless bikeSelection::backToMode is set; then it hides the
 * bike objects, restores normal time and shows level selection.
 */
#include "frontend/tracks/missionmap/BackFromMenu.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "framework/startup/bikeSelection.h"

void BackFromMenu::onStart() {
    if (!bikeSelection::backToMode) return;
    if (bikeSelectionModel) bikeSelectionModel->setActive(false);
    if (bikeSelectionCanvas) bikeSelectionCanvas->setActive(false);
    engine::Time::setTimeScale(1.f);
    if (levelSelectionMode) levelSelectionMode->setActive(true);
}
