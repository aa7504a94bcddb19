/*
 * Checks that the form listens to the shared video only while it has a request open, and that its
 * button and label follow the request. The fixture builds the form with its button, and the tests
 * count the video's subscribers around each click, close, failure or destruction.
 */
#include "ads/odulsureyeni.hpp"

#include <gtest/gtest.h>

#include "ads_fixture.hpp"
#include "platform/engine/ui_widgets.hpp"

namespace hp::test {
namespace {

class EventForm : public AdsGameTest {
  protected:
    EventForm() {
        GameObject& button = engine.create_object("More");
        btn = &button.add_component<Button>();
        label = &engine.create_object("Label", &button).add_component<Text>();
        label->text = "scene label";
        form = &add<odulsureyeni>("Form");
        form->BtnReward = btn;
        frames();
    }
    Button* btn = nullptr;
    Text* label = nullptr;
    odulsureyeni* form = nullptr;

    // Counts every subscriber on the shared video, so the numbers fit the form only because no
    // other controller is in the scene.
    std::size_t handlers() const {
        return video.on_loaded.size() + video.on_rewarded.size() + video.on_closed.size() +
               video.on_failed_to_load.size();
    }
};

TEST_F(EventForm, SubscribesPerRequestRemovesAllFourOnClose) {
    EXPECT_EQ(label->text, "scene label");
    EXPECT_EQ(handlers(), 0u);
    form->OnGetMorePointsClicked();
    EXPECT_FALSE(btn->interactable);
    EXPECT_EQ(label->text, "Loading...");
    EXPECT_EQ(handlers(), 4u);
    form->RequestRewardAd();  // a second request keeps the one set of handlers
    EXPECT_EQ(handlers(), 4u);
    // One frame finishes the load, and the form's loaded handler shows the video at once.
    frames();
    EXPECT_EQ(video.state(), AdState::Showing);
    ads.skip();
    frames();
    EXPECT_TRUE(btn->interactable);
    EXPECT_EQ(label->text, "More Points");
    EXPECT_EQ(handlers(), 0u);
    EXPECT_EQ(video.state(), AdState::Empty);
}

TEST_F(EventForm, DestroyedWhileLoadingItHearsNothingMore) {
    form->OnGetMorePointsClicked();
    engine.destroy(form->game_object());
    EXPECT_EQ(handlers(), 0u);
    frames();
    // A handler left behind would have shown the video, as in the test above.
    EXPECT_EQ(video.state(), AdState::Loaded);  // nobody shows it
    EXPECT_EQ(label->text, "Loading...");
}

TEST_F(EventForm, AFailedLoadJoinedFromAnotherRequestRestoresIt) {
    form->OnGetMorePointsClicked();
    frames();
    ads.skip();
    frames();
    // Without fill the next load fails, whoever asked for it.
    ads.set_fill(false);
    video.load(AdRequest{}, "someone-else");
    form->OnGetMorePointsClicked();  // joins the other controller's failing load
    frames();
    EXPECT_TRUE(btn->interactable);
    EXPECT_EQ(handlers(), 0u);
}

}  // namespace
}  // namespace hp::test
