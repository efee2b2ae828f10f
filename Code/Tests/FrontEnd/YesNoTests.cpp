/*
 * Asks questions through the yes/no pop-up and checks which input gives which reply. The fixture
 * pushes the pop-up over an idle table state, so an answer has a state to return to. Each test
 * sets the pop-up up, opens it, sends pointer or pad input and reads the reply, which also checks
 * that the pop-up has closed.
 */
#include "FrontEnd/Popups/GameStateYESNOPopup.h"
#include "Tests/Support/ScreenTest.h"

using testing::ElementsAre;

namespace
{
class YesNo : public ScreenTest
{
protected:
    YesNo()
    {
        CreateStates<GameStateYESNOPopup, IdleState<GAMESTATE_TABLE>>();
        Start(GAMESTATE_TABLE);
    }

    GameStateYESNOPopup& GetPopup() { return Get<GameStateYESNOPopup>(); }

    void Open()
    {
        // The push is a request that the machine carries out later, so Settle must follow before
        // any input is sent.
        m_machine.PushState(GAMESTATE_YESNOPOPUP);
        Settle();
    }

    void Ask(EGenericYesNo defaultAnswer)
    {
        GetPopup().SetupYESNOPopup(L"Sure?", L"Title", defaultAnswer, GameStateYESNOPopup::POPUPSIZE_ORANGE);
        Open();
    }

    /// YESNO_NOREPLY while the pop-up is still up.
    EGenericYesNo GetReply()
    {
        // Checked both ways: a pop-up that is up must have no reply, and one that has gone must
        // have left one.
        EXPECT_EQ(GetState() == GAMESTATE_YESNOPOPUP, GetPopup().GetContextualReply() == YESNO_NOREPLY);
        return GetPopup().GetContextualReply();
    }
};
} // namespace

TEST_F(YesNo, ThePointerAnswersOnlyOnABean)
{
    Ask(YESNO_NO);
    Click({400, 105});
    EXPECT_EQ(GetReply(), YESNO_NOREPLY);
    Click(Spots::kYes);
    EXPECT_EQ(GetReply(), YESNO_YES);

    Ask(YESNO_YES);
    Click(Spots::kNo);
    EXPECT_EQ(GetReply(), YESNO_NO);
    // Two sounds for three clicks: the click beside the beans makes none.
    EXPECT_THAT(TakeSounds(), ElementsAre(SOUND_MENU_FORWARD, SOUND_MENU_BACK));
}

TEST_F(YesNo, ButtonsStartFromTheDefaultAndBackAlwaysSaysNo)
{
    Ask(YESNO_YES);
    Press({kSelect});
    EXPECT_EQ(GetReply(), YESNO_YES);
    Ask(YESNO_YES);
    Press({kBack});
    EXPECT_EQ(GetReply(), YESNO_NO);
    Ask(YESNO_NO);
    Press({kLeft, kSelect});
    EXPECT_EQ(GetReply(), YESNO_YES);
}

TEST_F(YesNo, AButtonHeldAsItOpensSwallowsOneSelect)
{
    for (const EActionType held : {kSelect, ACTIONTYPE_START})
    {
        // The button must be down before the pop-up opens. The first select is then swallowed, and
        // once the button is released the second one answers.
        m_pad.Set(held, ControllerInput::kButtonDown);
        Ask(YESNO_YES);
        Press({kSelect});
        m_pad.Set(held, 0);
        EXPECT_EQ(GetReply(), YESNO_NOREPLY);
        Press({kSelect});
        EXPECT_EQ(GetReply(), YESNO_YES);
    }
}

TEST_F(YesNo, AMessageHasOneBeanAndLeavesTheQuestionFormBehind)
{
    GetPopup().SetupMessagePopup(L"Oh dear", L"", GameStateYESNOPopup::POPUPSIZE_FULLSCREEN);
    Open();
    // None of these answers a message. Its single bean replies YESNO_NO, with the sound of going
    // back.
    Press({kBack, kLeft, kRight});
    EXPECT_EQ(GetReply(), YESNO_NOREPLY);
    Click(Spots::kMessageOk);
    EXPECT_EQ(GetReply(), YESNO_NO);
    EXPECT_THAT(TakeSounds(), ElementsAre(SOUND_MENU_BACK));

    // Opened again without a new setup, the pop-up takes an answer by right and select and can
    // reply YESNO_YES, so the message form did not stick.
    Open();
    Press({kRight, kSelect});
    EXPECT_EQ(GetReply(), YESNO_YES);
}
