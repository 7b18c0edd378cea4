/*
 * Builds a page of cards from a list of character ids when it starts, and passes the worn id on to
 * those cards when it is enabled or when a card changes the skin. Until the cards are built,
 * RefreshItem has an empty list and does nothing.
 */
#include "ui/shops/UIShop.h"

#include "engine/render/Picture.h"
#include "game/Pref.h"
#include "game/data/DataManager.h"
#include "ui/GuiManager.h"
#include "ui/shops/ShopCards.h"

namespace hop {

void UIShop::Describe(Schema<UIShop>& schema) {
    schema.Field("_poolerItem", &UIShop::_poolerItem).Required();
    schema.Field("_listIDShop", &UIShop::_listIDShop);
    schema.Field("_mysteryTemplate", &UIShop::_mysteryTemplate);
    schema.Field("SpriteUse", &UIShop::SpriteUse);
    schema.Field("SpriteNormal", &UIShop::SpriteNormal);
    schema.Field("SpriteHidden", &UIShop::SpriteHidden);
    schema.Field("CountMystery", &UIShop::CountMystery).Within(0);
}

void UIShop::OnEnable() {
    RefreshItem(Pref::Skin());
    GuiManager::Instance().ShowCoin(true);
}

void UIShop::OnStart() {
    for (const int id : _listIDShop) {
        const Asset<CharacterDataAsset> characterData = DataManager::Instance().GetCharacterData(id);
        if (!characterData) continue;
        // The slot is the number of cards so far, so an id without data leaves no gap: for ids 3,
        // 99 and 5 with 99 unknown, 5 takes slot 1.
        UIItem& card = _poolerItem.Spawn(static_cast<int>(_listShop.size()));
        // RefreshItem skips a card that has no character, so the data has to come first.
        card.Initialization(characterData, this);
        card.RefreshItem(Pref::Skin());
        _listShop.emplace_back(&card);
        card.Object().SetActive(true);
    }
    for (int i = 0; _mysteryTemplate && i < CountMystery; ++i) _mysteryTemplate.Instantiate(_poolerItem.PlaceSpawn);
}

void UIShop::RefreshItem(int idEquip) {
    for (UIItem* card : _listShop) {
        if (card) card->RefreshItem(idEquip);
    }
}

}  // namespace hop
