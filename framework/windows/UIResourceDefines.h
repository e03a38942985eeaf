#pragma once
#include <map>
#include <string>

#include "framework/windows/UIType.h"

// Where each window's template lives.
struct UIResourceDefines {
    static inline const std::string UIRelativePath = "UIInterface/";
    static const std::map<UIType, std::string> windowPrefabPathDic;

    // "UIInterface/" + the template name; a type without a template (UnKnown) throws std::out_of_range.
    static std::string GetUIPrefabPath(UIType uiType);
};
