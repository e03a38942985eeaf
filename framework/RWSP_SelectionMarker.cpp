/*
 * Records the marker model's starting local position; without a model, initPos stays unchanged.
 */
#include "framework/RWSP_SelectionMarker.h"

#include "engine/Object.h"

void RWSP_SelectionMarker::onStart() {
    if (SelectionModelTrans) initPos = SelectionModelTrans->transform().localPosition();
}
