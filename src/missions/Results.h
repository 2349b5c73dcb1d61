#pragma once

#include <string>

namespace vantrell {

struct MissionsContext;
class Mission;

// One thing a mission does when it succeeds or fails, run in list order. Parameters are
// fixed at construction. "Ship n" means a ship in the current system owned by the mission
// with ship id n.
class Result {
public:
    virtual ~Result() = default;
    virtual void execute(Mission& mission, MissionsContext& game) const = 0;
};

// Credits to the pilot, counted up on the HUD's ticker.
class ResultGiveCredits final : public Result {
public:
    explicit ResultGiveCredits(double amount) : amount_(amount) {}
    void execute(Mission& mission, MissionsContext& game) const override;
    double amount() const { return amount_; }

private:
    double amount_;
};

class ResultMissionActive final : public Result {
public:
    explicit ResultMissionActive(int plotId) : plotId_(plotId) {}
    void execute(Mission& mission, MissionsContext& game) const override;

private:
    int plotId_;
};

class ResultMissionAvailable final : public Result {
public:
    explicit ResultMissionAvailable(int plotId) : plotId_(plotId) {}
    void execute(Mission& mission, MissionsContext& game) const override;

private:
    int plotId_;
};

class ResultGiveAward final : public Result {
public:
    ResultGiveAward(std::string name, std::string description, std::string picture)
        : name_(std::move(name)), description_(std::move(description)), picture_(std::move(picture)) {}
    void execute(Mission& mission, MissionsContext& game) const override;

private:
    std::string name_;
    std::string description_;
    std::string picture_;
};

// Every ship n turns to retreat.
class ResultRetreatShips final : public Result {
public:
    explicit ResultRetreatShips(int shipId) : shipId_(shipId) {}
    void execute(Mission& mission, MissionsContext& game) const override;

private:
    int shipId_;
};

// Every ship n gets the integrity: hull first, whatever is left over in the shields.
class ResultGiveHealthToID final : public Result {
public:
    ResultGiveHealthToID(int shipId, double integrity) : shipId_(shipId), integrity_(integrity) {}
    void execute(Mission& mission, MissionsContext& game) const override;

private:
    int shipId_;
    double integrity_;
};

class ResultGiveRank final : public Result {
public:
    explicit ResultGiveRank(std::string rank) : rank_(std::move(rank)) {}
    void execute(Mission& mission, MissionsContext& game) const override;

private:
    std::string rank_;
};

// The weapon, count times, past the ship's slot and missile limits; it becomes the selected
// missile weapon.
class ResultGiveWeapon final : public Result {
public:
    ResultGiveWeapon(int weapon, int count) : weapon_(weapon), count_(count) {}
    void execute(Mission& mission, MissionsContext& game) const override;

private:
    int weapon_;
    int count_;
};

}  // namespace vantrell
