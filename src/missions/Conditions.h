#pragma once

namespace vantrell {

struct MissionsContext;
class Mission;

// One test a mission makes each frame: all of its success conditions must hold for it to
// succeed, any one of its failure conditions makes it fail. Parameters are fixed at
// construction. "Ship n" below means a ship in the current system owned by the mission
// with ship id n.
class Condition {
public:
    virtual ~Condition() = default;
    virtual bool test(const Mission& mission, const MissionsContext& game) const = 0;
};

// The destination is reached (a planet only while landed on it).
class CondAtDestination final : public Condition {
public:
    bool test(const Mission& mission, const MissionsContext& game) const override;
};

// The player is not flying in the destination system; always true for a planet destination.
class CondNotInDestSystem final : public Condition {
public:
    bool test(const Mission& mission, const MissionsContext& game) const override;
};

class CondNoGovShipsExist final : public Condition {
public:
    explicit CondNoGovShipsExist(int government) : government_(government) {}
    bool test(const Mission& mission, const MissionsContext& game) const override;

private:
    int government_;
};

// Gone, destroyed or never placed alike.
class CondNoShipIDExist final : public Condition {
public:
    explicit CondNoShipIDExist(int shipId) : shipId_(shipId) {}
    bool test(const Mission& mission, const MissionsContext& game) const override;

private:
    int shipId_;
};

// Some ship n is strictly closer than the distance to the player's ship.
class CondCloseToShip final : public Condition {
public:
    CondCloseToShip(int shipId, int distance) : shipId_(shipId), distance_(distance) {}
    bool test(const Mission& mission, const MissionsContext& game) const override;

private:
    int shipId_;
    double distance_;
};

class CondShipIDDisabled final : public Condition {
public:
    explicit CondShipIDDisabled(int shipId) : shipId_(shipId) {}
    bool test(const Mission& mission, const MissionsContext& game) const override;

private:
    int shipId_;
};

// Some ship a and some ship b are strictly closer than the distance to each other.
class CondShipIDCloseToShipID final : public Condition {
public:
    CondShipIDCloseToShipID(int shipIdA, int shipIdB, double distance)
        : shipIdA_(shipIdA), shipIdB_(shipIdB), distance_(distance) {}
    bool test(const Mission& mission, const MissionsContext& game) const override;

private:
    int shipIdA_;
    int shipIdB_;
    double distance_;
};

// The player's ship is strictly closer than the distance to the centre of the current
// system's planet of that index; false when the system has no such planet.
class CondCloseToPlanet final : public Condition {
public:
    CondCloseToPlanet(int planet, double distance) : planet_(planet), distance_(distance) {}
    bool test(const Mission& mission, const MissionsContext& game) const override;

private:
    int planet_;
    double distance_;
};

// Some ship n has an integrity at or below the value.
class CondShipIDBelowHealth final : public Condition {
public:
    CondShipIDBelowHealth(int shipId, double health) : shipId_(shipId), health_(health) {}
    bool test(const Mission& mission, const MissionsContext& game) const override;

private:
    int shipId_;
    double health_;
};

// Keeps a mission running for good.
class CondFalse final : public Condition {
public:
    bool test(const Mission&, const MissionsContext&) const override { return false; }
};

}  // namespace vantrell
