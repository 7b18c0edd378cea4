#pragma once

namespace hop {

class Playtest;

/// set, boot, scene, wait, call, pause, resume, restart, remote-config, include
void AddRunCommands(Playtest& test);

/// key, touch, tap, dismiss; the state's buttons and texts
void AddInputCommands(Playtest& test);

/// dump, expect, until, note
void AddStateCommands(Playtest& test);

/// shot, bench
void AddViewCommands(Playtest& test);

/// monkey
void AddMonkeyCommand(Playtest& test);

/// clumsy; the state's clumsy
void AddClumsyCommand(Playtest& test);

/// coplanar; the state's coplanar
void AddCoplanarCommand(Playtest& test);

/// survey
void AddSurveyCommand(Playtest& test);

/// watch-bots
void AddBotCommands(Playtest& test);

/// goto, leap, face, meet, let-pass, fight, place, hurt
void AddPlayerCommands(Playtest& test);

}  // namespace hop
