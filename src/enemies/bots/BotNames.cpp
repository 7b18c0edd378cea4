/*
 * Puts a random name from EnumNamePlayer into its label once, at the start, if a label is set.
 */
#include "enemies/bots/BotNames.h"

#include "engine/canvas/Text.h"
#include "toolkit/RandomPick.h"

namespace hop {

void UINameBot::Describe(Schema<UINameBot>& schema) {
    schema.Field("_txtName", &UINameBot::_txtName);
}

void UINameBot::OnStart() {
    if (_txtName) _txtName->SetText(RandomPick(EnumNames<EnumNamePlayer>()));
}

}  // namespace hop
