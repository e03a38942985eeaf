/*
 * Maps window types to template names and builds their paths, so Setting gives
 * "UIInterface/Setting". A new window type needs an entry here before its path can be built.
 */
#include "framework/windows/UIResourceDefines.h"

const std::map<UIType, std::string> UIResourceDefines::windowPrefabPathDic = {
    {UIType::StartGame, "StartGame"}, {UIType::GameMenu, "GameMenu"},       {UIType::Loading, "Loading"},
    {UIType::MapChoosePlane, "MapChoosePlane"}, {UIType::ShopPlane, "ShopPlane"}, {UIType::Setting, "Setting"},
    {UIType::MoreGame, "MoreGame"},   {UIType::LeaderBoard, "LeaderBoard"}, {UIType::SelfProfile, "SelfProfile"},
};

std::string UIResourceDefines::GetUIPrefabPath(UIType uiType) { return UIRelativePath + windowPrefabPathDic.at(uiType); }
