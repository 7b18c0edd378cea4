#pragma once

#include <vector>

namespace hop {

class NavAgent;

/// Moves the live agents each frame, and keeps them out of each other. One per run.
class Crowd {
public:
    Crowd();

    void Add(NavAgent& agent) { _agents.push_back(&agent); }
    void Remove(NavAgent& agent) { std::erase(_agents, &agent); }

private:
    void Advance();
    static void Part(NavAgent& one, NavAgent& other, float seconds);

    std::vector<NavAgent*> _agents;
};

}  // namespace hop
