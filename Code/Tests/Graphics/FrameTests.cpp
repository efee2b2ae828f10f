/*
 * Tests the tree of frames and the camera's use of it. World positions are read before a change as
 * well as after it, because a position cached by the first read is what could go stale. The other
 * tree tests follow the links between parents and children as frames are attached, detached,
 * cleared and destroyed.
 */
#include "GFX/Camera.h"
#include "GFX/Frame.h"

#include <gmock/gmock.h>
#include <memory>

using GFX::Frame;
using testing::ElementsAre;

TEST(Frame, FollowsEveryAncestorAfterItsPositionWasCached)
{
    Frame grandparent, parent, child;
    grandparent.AttachFrame(parent);
    parent.AttachFrame(child);
    child.SetLocalPosition(10, 0, 0);
    EXPECT_EQ(child.GetWorldPosition(), Vec3(10, 0, 0));

    grandparent.SetLocalPosition(100, 200, 0);
    EXPECT_EQ(child.GetWorldPosition(), Vec3(110, 200, 0));

    // Two changes with only a middle frame evaluated between them.
    grandparent.SetLocalPosition(1, 1, 1);
    // Brings the parent up to date while the child stays behind. The next change must reach the
    // child all the same.
    parent.Evaluate();
    Matrix44 quarterTurn;
    quarterTurn.SetRow(0, 0, 1, 0, 0);
    quarterTurn.SetRow(1, -1, 0, 0, 0);
    quarterTurn.SetTransform(5, 5, 0);
    grandparent.SetMatrix(quarterTurn);
    // The turn takes the child's (10, 0, 0) to (0, 10, 0), and the transform then adds (5, 5, 0).
    EXPECT_EQ(child.GetWorldPosition(), Vec3(5, 15, 0));

    parent.DetachFrame(child);
    EXPECT_EQ(child.GetWorldPosition(), Vec3(10, 0, 0));
}

TEST(Frame, HandsItsChildrenToItsParentWhenItLeavesTheTree)
{
    Frame root, middle, sibling, first, second;
    root.AttachFrame(middle);
    root.AttachFrame(sibling);
    middle.AttachFrame(first);
    middle.AttachFrame(second);
    root.SetLocalPosition(1, 0, 0);
    middle.SetLocalPosition(0, 50, 0);
    EXPECT_EQ(first.GetWorldPosition(), Vec3(1, 50, 0));

    middle.DetachAll();
    EXPECT_THAT(root.GetChildren(), ElementsAre(&sibling, &first, &second));
    // The frame keeps its local position when it changes parents, so it loses the 50 that the
    // middle frame added.
    EXPECT_EQ(first.GetWorldPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(middle.GetParent(), nullptr);

    root.Clear();
    EXPECT_EQ(first.GetParent(), nullptr);
    EXPECT_EQ(first.GetWorldPosition(), Vec3());
    EXPECT_EQ(root.GetWorldPosition(), Vec3());
}

TEST(Frame, IsInAtMostOneListAndInNoneOnceDestroyed)
{
    Frame first, second, leaf;
    // Held by pointer so that it can be destroyed while the frames around it live on.
    auto child = std::make_unique<Frame>();
    child->AttachFrame(leaf);
    EXPECT_EQ(first.AttachFrame(*child), 0);
    // Attaching a child again gives the same index and adds no second entry.
    EXPECT_EQ(first.AttachFrame(*child), 0);
    EXPECT_THAT(first.GetChildren(), ElementsAre(child.get()));

    second.AttachFrame(*child);
    // The child belongs to the second frame by now, so this must not unlink it from there.
    first.DetachFrame(*child);
    EXPECT_TRUE(first.GetChildren().empty());
    EXPECT_EQ(child->GetParent(), &second);

    child.reset();
    EXPECT_THAT(second.GetChildren(), ElementsAre(&leaf));
    EXPECT_EQ(leaf.GetParent(), &second);
}

TEST(Camera, RebuildsItsViewWhenTheEyeOrTheTargetMoves)
{
    GFX::Camera camera;
    camera.GetFrame().SetLocalPosition(400, 300, -512);
    camera.SetWorldLookAt({400, 300, 0});
    EXPECT_EQ(camera.GetWorld2CameraMatrix().GetTransform(), Vec3(-400, -300, 512));

    // Now it looks along +x, so that +z is on its left.
    camera.GetFrame().SetLocalPosition(144, 300, 0);
    // The target is not set again; only the eye has moved. It is 256 away from the point along +x,
    // so the point is 256 deep, 10 up and 20 to the left.
    EXPECT_EQ(camera.GetWorld2CameraMatrix().MultiplyTransform3({400, 310, 20}), Vec3(-20, 10, 256));
}
