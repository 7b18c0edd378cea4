#pragma once

#include "engine/Core.h"

namespace hop {

class Text;

// Both lists are shown to the player as they are spelled here.
// clang-format off
enum class NameBot {
    ShadowCrafter_21, PixelKnightXD, RubyRacer_77, MightyScripter, NovaBlaze, SkylarQuest, FrostWing, ElectroRogue,
    EmeraldHunter, NexBotMaster, RoboNinja34, GalaxyTamer, EpicGamerZ_Pro, StormRiderX, CyberMonk, DracoShadow,
    MysticFang, BlazingTiger, ArcticMage, VortexHopper
};

enum class EnumNamePlayer {
    Shadow74, Blaze19, Frosty23, DarkFlame82, Thunder56, NovaStar92, Ghostly14, Stormy36, Viper71, Drift25, Swift99,
    SkyStorm41, IronClaw88, Night22, Wolfie58, Ember43, Glitchy60, Sparky12, Blitz33, Phantom09, Zeno44, Zorik77,
    Lumin28, Venom63, Rogue11, Cobalt37, Lunar80, DriftRider55, Vortex12, Xander64, Cypher21, Byte72, Bolt84, Jolt91,
    Zapper50, Nexa15, BlazeFire77, DarkRift63, Foxy11, IceFire39, DriftHero27, Ghosty82, Shadowy64, Speed88, Flame23,
    Neon40, StormChaser66, Techie09, SkyFire51, Fenix74
};
// clang-format on

/// A label that takes a name such as a player might have.
class UINameBot : public Component {
public:
    static void Describe(Schema<UINameBot>& schema);

private:
    void OnStart() override;

    Ref<Text> _txtName;
};

}  // namespace hop
