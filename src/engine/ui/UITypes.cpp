/*
 * Ties the interface's component classes to the names by which files call them, through the one
 * registry that is passed in.
 */
#include "engine/ui/UITypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/BackgroundBlur.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/IdleMotion.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITransition.h"

namespace vantor {

// The strings are independent of the class names, so a class can be renamed without touching
// files, while changing a string breaks the files that use it. Most match their class, but
// RectTransform goes by "Rect" and UITransition by "Transition".
void RegisterUITypes(TypeRegistry& types) {
    types.AddComponent<BackgroundBlur>("BackgroundBlur");
    types.AddComponent<Button>("Button");
    types.AddComponent<Canvas>("Canvas");
    types.AddComponent<CanvasGroup>("CanvasGroup");
    types.AddComponent<EventSystem>("EventSystem");
    types.AddComponent<GridLayout>("GridLayout");
    types.AddComponent<IdleMotion>("IdleMotion");
    types.AddComponent<Image>("Image");
    types.AddComponent<InputModule>("InputModule");
    types.AddComponent<RectTransform>("Rect");
    types.AddComponent<RowLayout>("RowLayout");
    types.AddComponent<ScrollRect>("ScrollRect");
    types.AddComponent<Slider>("Slider");
    types.AddComponent<Text>("Text");
    types.AddComponent<UITransition>("Transition");
}

}  // namespace vantor
