/*
 * Records the model's local position at start; without a model, initPos keeps its value.
 */
#include "framework/widgets/RWSP_SelectionMarker.h"

#include "engine/core/Object.h"

void RWSP_SelectionMarker::onStart() {
    if (SelectionModelTrans) initPos = SelectionModelTrans->transform().localPosition();
}
