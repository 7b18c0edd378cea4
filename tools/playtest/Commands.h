#pragma once

namespace hop {

class Playtest;

/// set, wait, call, pause, resume, restart, scene, include
void AddRunCommands(Playtest& test);

/// key, touch, tap; the state's buttons and texts
void AddInputCommands(Playtest& test);

/// dump, expect, until, note
void AddStateCommands(Playtest& test);

/// shot, bench
void AddViewCommands(Playtest& test);

/// monkey
void AddMonkeyCommand(Playtest& test);

/// watch-bots
void AddBotCommands(Playtest& test);

/// goto, leap, face, meet, fight, place, hurt
void AddPlayerCommands(Playtest& test);

}  // namespace hop
