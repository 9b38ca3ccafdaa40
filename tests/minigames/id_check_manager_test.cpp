/*
 * Checks a gate where persons walk up one by one and are accepted or rejected, and the objects
 * that react to those decisions. The first fixture tests LastDecision on a bare manager whose
 * fields are set by hand; GateTest builds the HUD, three persons and their paths and plays the
 * queue in real steps of time. A decision counts once the person has arrived, advances
 * currentPerson and closes the choice until the next arrival. That is why tests go through Arrive
 * and NextArrives before they decide, and why reactions look at the entry before currentPerson.
 */
#include "minigames/id_check_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/animation_event.h"
#include "platform/settings.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

// Seconds a called-up person takes to walk in; handed to the manager as pathReachedTime and used
// again in the waits, so both change together.
constexpr float kWalkIn = 1;

class IdCheckManagerTest : public engine::testing::RuntimeTest {
  protected:
    // A manager without HUD or persons in the scene is enough here, since LastDecision works from
    // the fields the tests fill in.
    IdCheckManager& Gate() {
        StartScene([] { GameObject::Create("IdCheckManager")->Add<IdCheckManager>(); });
        return *runtime->FindObject("IdCheckManager")->Get<IdCheckManager>();
    }
};

TEST_F(IdCheckManagerTest, TheLastDecisionIsThePersonBeforeTheNextInTheQueue) {
    IdCheckManager& gate = Gate();
    gate.idInfoList.resize(3);
    gate.idInfoList[1].haveSpecificChoice = true;
    gate.idInfoList[2].reverseOrder = true;
    gate.happy = false;
    gate.sad = true;
    // With currentPerson 2 the decided entry is idInfoList[1], the one with haveSpecificChoice;
    // with 3 it is entry 2, the one with reverseOrder. accepted and sad follow the manager's own
    // happy and sad, not the list.
    gate.currentPerson = 2;
    const auto decision = gate.LastDecision();
    ASSERT_TRUE(decision);
    EXPECT_FALSE(decision->accepted);
    EXPECT_TRUE(decision->sad);
    EXPECT_TRUE(decision->haveSpecificChoice);
    EXPECT_FALSE(decision->reverseOrder);
    gate.currentPerson = 3;
    gate.happy = true;
    ASSERT_TRUE(gate.LastDecision());
    EXPECT_TRUE(gate.LastDecision()->accepted);
    EXPECT_TRUE(gate.LastDecision()->reverseOrder);
}

TEST_F(IdCheckManagerTest, NoDecisionBeforeTheFirstOrPastTheQueue) {
    IdCheckManager& gate = Gate();
    gate.idInfoList = {{}, {}};
    gate.happy = true;
    // In a queue of two, 0 and -1 leave no one before the next person, and 3 would point at entry
    // 2, one past the end.
    for (const int current : {0, -1, 3}) {
        gate.currentPerson = current;
        EXPECT_FALSE(gate.LastDecision()) << current;
    }
}

// A queue of three persons who stand in the scene at the start of their own paths, on the HUD's pad.
struct GateScene {
    bool showPad = true;
    bool salute = false;
    // How many persons, counted from the first, get a path of their own.
    int paths = 3;
    // The clip the start sound source holds before anyone speaks.
    const AudioClip* heldClip = nullptr;
};

const AudioClip kHeld{"Held", 1.5f};

class GateTest : public HudTest {
  protected:
    void Open(const GateScene& setup = {}) {
        StartHudScene([setup](UIManager&) {
            auto* gate = GameObject::Create("IdCheckManager")->Add<IdCheckManager>();
            gate->hasMultiplePath = true;
            gate->showPad = setup.showPad;
            gate->playSaluteByOtherSoldier = setup.salute;
            gate->pathReachedTime = kWalkIn;
            gate->startAudioSource = GameObject::Create("startAudioSource")->Add<AudioSource>();
            gate->startAudioSource->clip = setup.heldClip;
            for (int i = 0; i < 3; ++i) {
                const std::string n = std::to_string(i);
                GameObject* person = GameObject::Create("person" + n);
                person->Add<Animator>();
                IdInfomation info;
                info.name = "Person " + n;
                info.personAge = "2" + n;
                info.objectToSpawn = person;
                info.optionButtonText1 = "Let in " + n;
                info.optionButtonText2 = "Send back " + n;
                gate->idInfoList.push_back(info);
                if (i >= setup.paths) continue;
                auto* path = GameObject::Create("path" + n)->Add<BezierPath>();
                const float x = static_cast<float>(i);
                // Evenly spaced control points on a straight line make the curve advance evenly,
                // so half the way from z 10 to 1 is 5.5.
                path->SetPoints({{x, 0, 10}, {x, 0, 7}, {x, 0, 4}, {x, 0, 1}});
                gate->paths.push_back(path);
            }
            // Both ways out have the same points, from x 0 to 9, so position alone cannot tell
            // them apart; the tests look at the facing, 270 or 90 degrees.
            for (const char* away : {"acceptPath", "rejectPath"}) {
                auto* path = GameObject::Create(away)->Add<BezierPath>();
                path->SetPoints({{0, 0, 1}, {3, 0, 1}, {6, 0, 1}, {9, 0, 1}});
                (std::string(away) == "acceptPath" ? gate->acceptPath : gate->rejectPath) = path;
            }
        });
        gate = runtime->FindObject("IdCheckManager")->Get<IdCheckManager>();
        // Kept as pointers, which still serve for checks on a person who has been switched off
        // after leaving.
        for (int i = 0; i < 3; ++i) persons[i] = runtime->FindObject("person" + std::to_string(i));
    }

    // Until the person being called up has arrived.
    void Arrive() { StepSeconds(kWalkIn + 0.1); }
    // Until the decided one has left and the next one has arrived.
    void NextArrives() { StepSeconds(2 + kWalkIn + 0.1); }
    std::string StateOf(int person) { return persons[person]->Get<Animator>()->StateName(); }

    IdCheckManager* gate = nullptr;
    GameObject* persons[3] = {};
};

TEST_F(GateTest, APersonWalksHisPathAndShowsHisPapersOnArrival) {
    Open();
    StepSeconds(kWalkIn / 2);
    EXPECT_FALSE(gate->youCanSelect);
    EXPECT_NEAR(persons[0]->GetTransform().Position().z, 5.5f, 0.2f);
    Arrive();
    EXPECT_TRUE(gate->youCanSelect);
    EXPECT_TRUE(ui().idDetailUi->IsActive());
    EXPECT_EQ(ui().personNameText->text, "Person 0");
    EXPECT_EQ(ui().personAgeText->text, "Age: 20");
    EXPECT_EQ(StateOf(0), "Idle");
}

TEST_F(GateTest, EachDecisionSetsTheLastDecisionAndTheDecidedPersonLeavesOnItsPath) {
    struct Case {
        bool accept;
        const char* reaction;
        float leaveDelay;
    };
    // leaveDelay is how long the reaction lasts before the person sets off. One second into his
    // walk he is halfway, at x 4.5; 1.1 s later the two-second walk is over and he is switched
    // off.
    for (const Case c : {Case{true, "Happy", 2}, Case{false, "Sad", 1}}) {
        SCOPED_TRACE(c.reaction);
        Open();
        Arrive();
        if (c.accept)
            gate->AcceptPerson();
        else
            gate->RejectPerson();
        EXPECT_EQ(gate->happy, c.accept);
        EXPECT_EQ(gate->sad, !c.accept);
        EXPECT_EQ(gate->acceptRequest, c.accept);
        EXPECT_EQ(gate->currentPerson, 1);
        EXPECT_FALSE(gate->youCanSelect);
        ASSERT_TRUE(gate->LastDecision());
        EXPECT_EQ(gate->LastDecision()->accepted, c.accept);
        EXPECT_EQ(StateOf(0), c.reaction);
        StepSeconds(c.leaveDelay + 1);
        EXPECT_EQ(StateOf(0), "Walking");
        EXPECT_NEAR(persons[0]->GetTransform().Position().x, 4.5f, 0.3f);
        EXPECT_FLOAT_EQ(persons[0]->GetTransform().EulerAngles().y, c.accept ? 270 : 90);
        StepSeconds(1.1);
        EXPECT_FALSE(persons[0]->IsActiveSelf());
        // currentPerson moves on a decision, not on an arrival, so the last decision still belongs
        // to person 0 after he has gone.
        EXPECT_EQ(gate->currentPerson - 1, 0);
    }
}

TEST_F(GateTest, TwoQuickDecisionsDecideOnePerson) {
    Open();
    Arrive();
    gate->AcceptOrRejectPerson(0);
    // The first call closes the choice at once, so this rejection may neither advance the queue
    // nor turn happy off.
    gate->AcceptOrRejectPerson(1);
    EXPECT_EQ(gate->currentPerson, 1);
    EXPECT_TRUE(gate->happy);
}

TEST_F(GateTest, DecisionsWhileWalkingInOrAfterTheQueueAreIgnored) {
    Open();
    StepFrames(2);
    gate->RejectPerson();
    EXPECT_EQ(gate->currentPerson, 0);
    Arrive();
    for (int person = 0; person < 3; ++person) {
        gate->AcceptPerson();
        gate->RejectPerson();  // still walking in
        NextArrives();
    }
    EXPECT_EQ(gate->currentPerson, 3);
    EXPECT_TRUE(gate->happy);
    // With the queue used up, a further call may not push the counter past the list or change the
    // last verdict.
    gate->RejectPerson();
    EXPECT_EQ(gate->currentPerson, 3);
    EXPECT_TRUE(gate->happy);
}

TEST_F(GateTest, TheLastDecisionEndsTheLevelWhileThePersonIsStillLeaving) {
    Open();
    Arrive();
    gate->AcceptPerson();
    NextArrives();
    gate->AcceptPerson();
    NextArrives();
    EXPECT_FALSE(ui().endPanel->IsActive());
    // A rejected person waits one second and walks for two, so he is still on his way when the
    // panel opens and gone a second later. The end of the level does not cut his exit short.
    gate->RejectPerson();
    EXPECT_TRUE(ui().playConfitty);
    StepSeconds(gate->levelEndDelay + 0.1);
    EXPECT_TRUE(ui().endPanel->IsActive());
    EXPECT_TRUE(persons[2]->IsActive());
    StepSeconds(1);
    EXPECT_FALSE(persons[2]->IsActiveSelf());
}

TEST_F(GateTest, SalutingSoldiersReactTogetherAndTheFirstNeverDoes) {
    Open({.salute = true});
    Arrive();
    gate->AcceptPerson();
    EXPECT_EQ(StateOf(0), "Idle");
    EXPECT_EQ(StateOf(1), "Happy");
    EXPECT_EQ(StateOf(2), "Happy");
    NextArrives();
    // The first soldier has had his own decision by now, so his present state is recorded,
    // whatever it is, and the next decision has to leave it alone.
    const std::string first = StateOf(0);
    gate->RejectPerson();
    EXPECT_EQ(StateOf(0), first);
    // The person being decided stays Idle after his walk-in; the reaction shows on person 2, who
    // is still waiting.
    EXPECT_EQ(StateOf(1), "Idle");
    EXPECT_EQ(StateOf(2), "Sad");
}

TEST_F(GateTest, WithoutThePadTheAnswersComeAfterWhateverTheStartSourceHeld) {
    struct Case {
        const AudioClip* held;
        float wait;
    };
    // With nothing held the answers are there on arrival. With the 1.5 s clip the first button is
    // still blank then, and filled 1.5 s later.
    for (const Case c : {Case{nullptr, 0}, Case{&kHeld, 1.5f}}) {
        SCOPED_TRACE(c.wait);
        Open({.showPad = false, .heldClip = c.held});
        Arrive();
        EXPECT_FALSE(ui().idDetailUi->IsActive());
        if (c.wait > 0) {
            EXPECT_EQ(ui().chatButton1->text, "");
            StepSeconds(c.wait);
        }
        EXPECT_EQ(ui().chatButton1->text, "Let in 0");
        EXPECT_EQ(ui().chatButton2->text, "Send back 0");
        // The HUD's answer buttons decide through the selection callback.
        ui().OnClickSelectionButton(1);
        EXPECT_EQ(gate->currentPerson, 1);
        EXPECT_TRUE(gate->sad);
    }
}

TEST_F(GateTest, APersonWithoutAPathOfHisOwnLogsAndWalksTheLastOne) {
    Open({.paths = 1});
    Arrive();
    gate->AcceptPerson();
    NextArrives();
    // Person 1 finds no path at his index, so the current one stays path0. The queue goes on
    // regardless: he arrives and can be decided.
    EXPECT_EQ(gate->path.Get(), runtime->FindObject("path0")->Get<BezierPath>());
    bool logged = false;
    for (const std::string& line : LogLines())
        logged = logged || line.find("no path for person 1") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_TRUE(gate->youCanSelect);
}

TEST_F(GateTest, ANarrationBreakDisablesTheCheckUntilTheSceneResumesIt) {
    Open();
    gate->hasNarration = true;
    gate->startNarrationOn = 1;
    Arrive();
    EXPECT_TRUE(gate->youCanSelect);
    gate->AcceptPerson();
    NextArrives();
    // currentPerson has reached startNarrationOn, so the manager is switched off in place of the
    // next choice, and the HUD's buttons have no effect until it is enabled again.
    EXPECT_FALSE(gate->IsEnabled());
    EXPECT_FALSE(gate->youCanSelect);
    ui().OnClickSelectionButton(0);
    EXPECT_EQ(gate->currentPerson, 1);
    gate->SetEnabled(true);
    // Enabling opens the choice and shows person 1's name at once, with no time stepped in
    // between.
    EXPECT_TRUE(gate->youCanSelect);
    EXPECT_EQ(ui().personNameText->text, "Person 1");
    ui().OnClickSelectionButton(0);
    EXPECT_EQ(gate->currentPerson, 2);
}

TEST_F(GateTest, AChoiceLevelPlaysItsListAndCallsTheNextPersonAfterItsDelay) {
    Open();
    gate->isChoiceLevel = true;
    gate->nextCharacterDelayTime = 1;
    gate->choiceAction.resize(1);
    gate->choiceAction[0].delayTime = 0.5f;
    gate->choiceAction[0].DelayEvents.Add(
        [] { Settings::SetInt("Choices", Settings::GetInt("Choices", 0) + 1); });
    Arrive();
    // A marker text, so that a write to the age by SetDetails would show.
    ui().personAgeText->text = "untouched";
    gate->SetDetails();
    EXPECT_EQ(ui().personAgeText->text, "untouched") << "a choice level shows the name only";
    gate->RejectPerson();
    StepSeconds(1.6);
    EXPECT_EQ(Settings::GetInt("Choices", 0), 1);
    EXPECT_FALSE(gate->youCanSelect) << "the next one is called up a second after the list starts";
    StepSeconds(0.5 + kWalkIn + 0.1);
    EXPECT_TRUE(gate->youCanSelect);
    EXPECT_EQ(ui().personNameText->text, "Person 1");
}

TEST_F(GateTest, ReactionObjectsTakeTheDecidedEntryAndSwitchOnlyOnAnAcceptance) {
    Open();
    auto* reactions = GameObject::Create("reactions")->Add<EnableObjectInAccepAndRejectLevel>();
    reactions->idCheckManager = gate;
    GameObject* lights[2];
    GameObject* sparks[2];
    for (int i = 0; i < 2; ++i) {
        lights[i] = GameObject::Create("light" + std::to_string(i));
        sparks[i] = GameObject::Create("spark", lights[i]);
        // The spark hangs under a light that gets switched on; if it played on activation,
        // TimesPlayed would rise even when the reaction had not played it.
        sparks[i]->Add<ParticleSystem>()->playOnActivate = false;
        lights[i]->SetActive(false);
        reactions->objectEnableAndDisables.push_back({.childNumberForParticle = 0,
                                                      .delayInReaction = 0.5f,
                                                      .objectToEnable = {lights[i]},
                                                      .objectToDisable = {}});
    }
    auto restart = [&] {
        // The reaction runs when its object is activated, so each try switches it off and on, then
        // waits past the 0.5 s of delayInReaction.
        reactions->Owner().SetActive(false);
        reactions->Owner().SetActive(true);
        StepSeconds(0.6);
    };
    restart();  // before the first decision: nothing
    EXPECT_FALSE(lights[0]->IsActiveSelf());
    Arrive();
    gate->RejectPerson();
    restart();
    EXPECT_FALSE(lights[0]->IsActiveSelf());
    // The restart has already used 0.6 s since the decision, so three seconds more are enough for
    // the next arrival.
    StepSeconds(2 + kWalkIn);
    gate->AcceptPerson();
    const int played = sparks[1]->Get<ParticleSystem>()->TimesPlayed();
    restart();
    EXPECT_TRUE(lights[1]->IsActiveSelf());
    EXPECT_EQ(sparks[1]->Get<ParticleSystem>()->TimesPlayed(), played + 1);
    NextArrives();
    gate->AcceptPerson();
    // Person 2 would need entry 2, but the list ends at entry 1.
    restart();  // past the reaction list: nothing
    EXPECT_FALSE(lights[0]->IsActiveSelf());
}

TEST_F(GateTest, TheCrowdReactsToARealDecision) {
    Open();
    GameObject* onlookers = GameObject::Create("onlookers");
    onlookers->Add<Animator>();
    GameObject* crowdObject = GameObject::Create("crowd");
    // Kept inactive while its fields are filled, so that it starts with the gate and player in
    // place and a decision already made.
    crowdObject->SetActive(false);
    auto* crowd = crowdObject->Add<AnimationEvent>();
    crowd->usingInChoiceLevel = true;
    crowd->idCheckManager = gate;
    crowd->player = onlookers;
    Arrive();
    gate->AcceptPerson();
    crowdObject->SetActive(true);
    StepSeconds(3.1);
    EXPECT_TRUE(onlookers->Get<Animator>()->GetBool("HappyBool"));
}

TEST_F(GateTest, TheDriveByGoesAndComesBackAfterItsRest) {
    Open();
    GameObject* start = GameObject::Create("roadStart");
    start->GetTransform().SetPosition({-10, 0, 0});
    auto* drive = start->Add<ObjectSpawningAndMoving>();
    drive->objectHaveToMove = GameObject::Create("jeep");
    drive->endPoint = &GameObject::Create("roadEnd")->GetTransform();
    drive->endPoint->SetPosition({10, 0, 0});
    // Acts as the seconds of the trip, not as units per second: the 20 units are covered within
    // 2.6 s below, where 2 units a second would need 10.
    drive->movementSpeed = 2;
    drive->delayInRestingObject = 1;
    drive->MoveObject();
    StepSeconds(1.1);
    EXPECT_NEAR(drive->objectHaveToMove->GetTransform().Position().x, 0, 1);
    StepSeconds(1.5);
    EXPECT_NEAR(drive->objectHaveToMove->GetTransform().Position().x, 10, 0.01f);
    // Rested, it sets off from the start again.
    StepSeconds(0.6);
    // Two seconds of travel and one of rest make 3, so at 3.2 s the second trip has just left x
    // -10.
    EXPECT_LT(drive->objectHaveToMove->GetTransform().Position().x, -5);
}

}  // namespace
}  // namespace drillmoor
