/*
 * Registers the components that canvases are built from with the registry it is given: layouts,
 * things to see, and controls. A type joins them by being added to a list here.
 */
#include "engine/canvas/CanvasTypes.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Iris.h"
#include "engine/canvas/Joystick.h"
#include "engine/canvas/Layouts.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/content/ComponentType.h"

namespace hop {

void AddCanvasTypes(TypeRegistry& types) {
    types.Add<Canvas, RectTransform, CanvasGroup, Mask, Row, Column, Grid>();
    types.Add<Image, Text, Icon, Iris, PopIn, Pulse>();
    types.Add<Button, Joystick, ScrollView>();
}

}  // namespace hop
