#pragma once

namespace vantrell {

// One GameState's screen as the dispatcher runs it: built on its first frame, run every
// frame it is current, torn down when the state moves on.
class Screen {
public:
    virtual ~Screen() = default;
    virtual void buildScreen() = 0;
    virtual void runFrame() = 0;
    virtual void tearDownScreen() = 0;
};

// A screen that keeps the context it was installed with (the services and the part of the
// world it may touch) and hands it to its own build, frame and tear-down.
template <typename Context>
class ContextScreen : public Screen {
public:
    explicit ContextScreen(Context& context) : context_(context) {}

    void buildScreen() final { build(context_); }
    void runFrame() final { frame(context_); }
    void tearDownScreen() final { tearDown(context_); }

protected:
    virtual void build(Context& game) = 0;
    virtual void frame(Context& game) = 0;
    virtual void tearDown(Context& game) = 0;

private:
    Context& context_;
};

}  // namespace vantrell
