#pragma once
// What the game flow needs of a level manager on a restart: bring the level back to its
// starting state while its object stays active.
namespace smile {

class ILevelRestart {
public:
    virtual ~ILevelRestart() = default;
    virtual void Restart() = 0;
};

}  // namespace smile
