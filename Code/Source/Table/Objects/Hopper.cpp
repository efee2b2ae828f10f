/*
 * Keeps the beans to be fired in a vector whose highest waiting index goes first. A popped bean
 * stays in `m_queue`, owned there, with its `waiting` flag cleared, so it can be put back.
 * `m_template` holds the types that `ResetBeans` restores; the randomising methods change it and
 * not the beans. Places count along the drawn row: 0 is on the cannon, 1 the mouth of the tube,
 * and the rest go up from its foot. Slides move beans between places, and the pulse marks the
 * coming one.
 */
#include "Table/Objects/Hopper.h"

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Core/Maths.h"
#include "Engine/Core/Random.h"
#include "Engine/Effects/EffectManager.h"
#include "Engine/Resources/ResourceManager.h"

#include <algorithm>
#include <string>

namespace
{
constexpr Vec3 kTubeMouth{81.0f, 177.0f, -2.0f};
constexpr Vec3 kTubeFoot{58.0f, 240.0f, -2.0f};
constexpr Vec3 kTubeStep{0.0f, 35.0f, 0.0f};
constexpr int kTubeFootPlace = 2;

/// Beans from here up are behind the counter.
constexpr float kTubeTop = 470.0f;
constexpr Vec3 kCountPosition{58.0f, 475.0f, -6.0f};

constexpr Time kSlideTime{1000};
constexpr Time kPulseTime{1000};
constexpr float kPulseScale = 1.25f;

/// How often a shuffle draws again for one position in the hope of a biased colour.
constexpr int kMaxRedraws = 8;

EffectGameObjectMove::EffectGameObjectMoveSettings MakeSlide(Ball& bean, const Vec3& start, const Vec3& end)
{
    EffectGameObjectMove::EffectGameObjectMoveSettings slide;
    slide.duration = kSlideTime;
    slide.object = &bean;
    slide.start = start;
    slide.end = end;
    return slide;
}
} // namespace

void Hopper::Initialise()
{
    m_places[1] = kTubeMouth;
    // Place 2 is at y = 240 and each further one 35 higher, so place 4 is at 310.
    for (int place = kTubeFootPlace; place < kNumPlaces; ++place)
        m_places[place] = kTubeFoot + kTubeStep * static_cast<float>(place - kTubeFootPlace);

    m_countText.Initialise(FindFont("SmallFont"));
    m_countText.SetText("");
    m_countText.SetLocalPosition(kCountPosition);
    GetFrame().AttachFrame(m_countText.GetFrame());
    // An empty count differs from any number, so the first `ShowCount` sets the text.
    m_shownCount.reset();

    m_queue.reserve(kMaxBeans);
    m_currentIndex = 0;
    m_willRandomise = false;
    m_biased = {};
    GameObject::Initialise(nullptr);
}

void Hopper::Terminate()
{
    // Slides and pulse point to beans that the queue owns, so they must end before it is cleared.
    StopSlides();
    m_pulse.Terminate();
    m_queue.clear();
    m_template.clear();
    m_countText.Terminate();
    GameObject::Terminate();
}

void Hopper::Update(const GameContext&)
{
    const int remaining = GetBeansRemaining();
    ShowCount(remaining);
    // `PulseComingBean` needs a second waiting bean when none is in play.
    if (remaining > 1 && !m_pulse.IsActive() && !IsShuffling())
        PulseComingBean();
}

void Hopper::Render(GFX::Renderer& renderer)
{
    const BeanList beans = GetWaitingBeans(GetTopIndex());
    const int firstInTube = IsBeanInPlay() ? 0 : 1;
    for (int i = 0; i < std::min(beans.GetSize(), firstInTube + kNumPlaces); ++i)
    {
        Ball& bean = *beans[i];
        // The height limit is for the tube alone. By the spacing of the places, a bean at place 8
        // would stand at 450 and show, and one at place 9, at 485, would not.
        if (i >= firstInTube && bean.GetLocalPosition().y() >= kTubeTop)
            continue;
        if (i > firstInTube)
            bean.SetRotation(0.0f);
        bean.Render(renderer);
    }
}

void Hopper::RenderText(GFX::Renderer& renderer)
{
    m_countText.Render(renderer);
}

Ball* Hopper::AddBeanToHopper(std::unique_ptr<Ball> bean, bool keepAsTemplate)
{
    // `bean` was passed by value, so a refused bean is destroyed on return.
    if (IsFull())
        return nullptr;

    Ball* added = bean.get();
    if (keepAsTemplate)
        m_template.push_back(added->GetBeanType());
    m_queue.push_back({std::move(bean)});
    m_lastAddedIndex = GetTopIndex();

    // The newcomer takes the active bean's slot and that bean goes to the top: with the current
    // one at 4 and the newcomer at 5, they trade, and `m_currentIndex` becomes 5.
    if (IsColouredBean(added->GetBeanType()) && m_queue[m_currentIndex].bean->IsActive())
    {
        std::swap(m_queue[m_currentIndex], m_queue.back());
        m_currentIndex = GetTopIndex();
    }
    return added;
}

void Hopper::ResetBeans()
{
    StopSlides();
    m_pulse.Terminate();
    // Drops as many entries as were added without the template. `AddBeanToHopper` queues a bean
    // for each template entry it adds, so no empty entries arise here.
    m_queue.resize(m_template.size());
    m_currentIndex = m_lastAddedIndex = std::max(GetTopIndex(), 0);

    for (int i = 0; i <= GetTopIndex(); ++i)
    {
        // The beans have changed places in play, so each is made afresh: the small bad bean differs in size too.
        Ball& bean = *m_queue[i].bean;
        // The top index stands at place 0: of five beans, index 4 is on the cannon and index 0 at
        // place 4. Beans beyond the last place share it.
        bean.Initialise(m_template[i], m_places[std::min(GetTopIndex() - i, kNumPlaces - 1)]);
        bean.Reset();
        bean.SetRotation(0.0f);
        m_queue[i].waiting = true;
    }
}

Ball* Hopper::PopBean()
{
    const int head = FindWaiting(GetTopIndex());
    if (head < 0)
        return nullptr;
    m_currentIndex = head;
    m_queue[head].waiting = false;
    return m_queue[head].bean.get();
}

int Hopper::GetBeansRemaining() const
{
    return static_cast<int>(std::ranges::count_if(m_queue, &Entry::waiting));
}

bool Hopper::SwapBean()
{
    constexpr int kFewestEntries = 3;

    ResetBeanAnim();
    const int next = FindWaiting(GetTopIndex());
    if (std::ssize(m_queue) < kFewestEntries || next < 0)
        return false;
    const int afterNext = std::max(FindWaiting(next - 1), 0);
    std::swap(m_queue[next].bean, m_queue[afterNext].bean);
    return true;
}

void Hopper::PushFirstBeanToEnd()
{
    if (m_queue.empty())
        return;
    const auto current = m_queue.begin() + m_currentIndex;
    // Moves the current entry to the front, the end fired last: A B C D with D current becomes D A
    // B C. `m_currentIndex` stays as it is, and now points to C.
    std::rotate(m_queue.begin(), current, current + 1);

    Entry& tail = m_queue.front();
    // Set before `ShuffleDown`, which slides waiting beans only.
    tail.waiting = true;
    tail.bean->SetLocalPosition(GetLastBeanDrawLocation());
    tail.bean->SetWillReactivate(true);
    ShuffleDown();
}

void Hopper::ReactivateBean(Ball& bean)
{
    for (Entry& entry : m_queue)
    {
        if (entry.bean.get() == &bean)
        {
            bean.SetWillReactivate(false);
            entry.waiting = true;
        }
    }
}

void Hopper::Randomise()
{
    Random random;
    std::vector<EBeanType> bag = m_template;
    const auto draw = [&] { return bag.begin() + random.GetInt(0, static_cast<int>(bag.size())); };

    for (EBeanType& position : m_template)
    {
        auto drawn = draw();
        // Up to nine draws in all: if half the bag is biased, they all miss about once in 512
        // times. The template keeps its mix, since each type used leaves the bag.
        for (int redraws = 0; redraws < kMaxRedraws && !IsBiased(*drawn); ++redraws)
            drawn = draw();
        position = *drawn;
        bag.erase(drawn);
    }
}

void Hopper::RandomiseAllColours()
{
    int colour = Random().GetInt(BEANTYPE_GREEN, BEANTYPE_PURPLE);
    // Works from the first bean to be fired and gives neighbours successive colours, wrapping
    // after the last. Unlike `Randomise`, it replaces the types, uncoloured ones too.
    for (auto position = m_template.rbegin(); position != m_template.rend(); ++position)
        *position = static_cast<EBeanType>(colour++ % kNumBeanColours);
}

void Hopper::SetBiasedBean(EBeanType colour)
{
    if (IsColouredBean(colour))
        m_biased[colour] = true;
}

void Hopper::SetFirstBeanRotation(float cannonAngle)
{
    // While a bean is in play the head is in the tube, so it must not turn with the cannon.
    if (Ball* head = GetNextBean(); head && !IsBeanInPlay())
        head->SetRotation(cannonAngle + kPi / 2.0f);
}

void Hopper::ShuffleDown()
{
    ResetBeanAnim();
    StopSlides();

    const BeanList beans = GetWaitingBeans(GetTopIndex());
    // Bean 0 slides from place 1 to 0, bean 1 from 2 to 1, and so on. The last place has none
    // behind it to start from, hence the - 1.
    for (int place = 0; place < std::min(beans.GetSize(), kNumPlaces - 1); ++place)
    {
        auto slide = MakeSlide(*beans[place], m_places[place + 1], m_places[place]);
        slide.rotationEnd = beans[place]->GetRotation();
        slide.sample = place == 0 ? SOUND_BEAN_LOADED : SOUND_NONE;
        StartSlide(place, slide);
    }
}

void Hopper::ShuffleUp(int places)
{
    ResetBeanAnim();
    if (GetBeansRemaining() == 0)
        return;
    StopSlides();

    const bool topIsNewcomer = m_currentIndex < m_lastAddedIndex;
    // A bean just added above the current one is left out, so the others move up as if it were not
    // there.
    const BeanList beans = GetWaitingBeans(GetTopIndex() - (topIsNewcomer ? 1 : 0));
    for (int place = 0; place < std::min(beans.GetSize(), kNumPlaces); ++place)
    {
        Ball& bean = *beans[place];
        // A bean that would pass the last place is sent to its own place instead.
        const int target = place + places < kNumPlaces ? place + places : place;
        auto slide = MakeSlide(bean, bean.GetLocalPosition(), m_places[target]);
        slide.rotationStart = bean.GetRotation();
        StartSlide(place, slide);
    }
}

bool Hopper::IsShuffling() const
{
    return std::ranges::any_of(m_slides, &Effect::IsActive);
}

void Hopper::ResetBeanAnim()
{
    m_pulse.Terminate();
    // Either of the first two beans may have been the one pulsing, so both get their size back.
    if (Ball* afterNext = GetBeanAfterNext())
    {
        GetNextBean()->SetScale(1.0f);
        afterNext->SetScale(1.0f);
    }
}

/// The highest index of a waiting bean at or below `fromIndex`; negative when there is none.
int Hopper::FindWaiting(int fromIndex) const
{
    int index = fromIndex;
    while (index >= 0 && !m_queue[index].waiting)
        --index;
    return index;
}

Ball* Hopper::GetWaitingBean(int place) const
{
    const BeanList beans = GetWaitingBeans(GetTopIndex());
    return place < beans.GetSize() ? beans[place] : nullptr;
}

/// In the order of firing.
Hopper::BeanList Hopper::GetWaitingBeans(int fromIndex) const
{
    BeanList beans;
    for (int index = FindWaiting(fromIndex); index >= 0; index = FindWaiting(index - 1))
        beans.Append(m_queue[index].bean.get());
    return beans;
}

bool Hopper::IsBeanInPlay() const
{
    return !m_queue.empty() && !m_queue[m_currentIndex].waiting && m_queue[m_currentIndex].bean->IsActive();
}

bool Hopper::IsBiased(EBeanType type) const
{
    return IsColouredBean(type) && m_biased[type];
}

void Hopper::StartSlide(int slot, const EffectGameObjectMove::EffectGameObjectMoveSettings& settings)
{
    m_slides[slot].Initialise(settings);

    // With no effect to spare, the bean must still get to its place.
    if (EffectManager::GetInstance().StartEffect(m_slides[slot]) == kNoHandle)
        settings.object->SetLocalPosition(settings.end);
}

void Hopper::StopSlides()
{
    for (EffectGameObjectMove& slide : m_slides)
        slide.Terminate();
}

void Hopper::ShowCount(int count)
{
    if (m_shownCount == count)
        return;
    m_shownCount = count;
    m_countText.SetText(std::to_string(count));
}

/// The coming bean is the first one in the tube: while no bean is in play, the head is not there but on the cannon.
void Hopper::PulseComingBean()
{
    Ball& bean = IsBeanInPlay() ? *GetNextBean() : *GetBeanAfterNext();
    m_pulse.Initialise(
        {{CYCLEMODE_LOOP, kLoopForever, kPulseTime}, 1.0f, kPulseScale, &bean.GetPictures(), PULSESTYLE_SINE});
    AnimationSystem::GetInstance().StartAnim(m_pulse);
}
