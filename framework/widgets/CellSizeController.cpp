/*
 * Sets the cell width once at start and keeps the cell height; later changes of the viewport are
 * not followed.
 */
#include "framework/widgets/CellSizeController.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

void CellSizeController::onStart() {
    if (layout && viewpoint) layout->setCellSize({viewpoint->width(), layout->cellSize().y});
}
