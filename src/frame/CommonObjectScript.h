#pragma once
// The HUD of the mission scenes, one object for the length of a mission: it owns the mission-wide state that
// every scene reads and writes directly (money, days, weekday, stocks, the popup, end and tutorial flags),
// starts the mission on its first frame, runs the day clock, keeps the money, diamond and rating displays,
// carries the scene buttons with their badges, and answers the back key and the return from the background.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class AudioControl;
class PanelChangeDolarController;
namespace qm {
class Button;
class Label;
class ProgressBar;
class UiSprite;
}  // namespace qm

class CommonObjectScript : public qm::Component {
  public:
    // Index of the HUD's scene buttons.
    enum class Button : std::int32_t { Farm = 0, Factory = 1, Shop = 2, City = 3, Store = 4, Result = 5 };
    // The eight buttons of `buttonsCommon`, in their fixed order.
    enum ButtonSlot : int { kCity, kShop, kFactory, kFarm, kPause, kDiamond, kTask, kStorage, kButtons };

    static constexpr const char* kTag = "CommonObject";
    static constexpr const char* kNewItemTemplate = "Common/PanelNewItem";
    static constexpr const char* kNewItemName = "NewItemsPopup";
    static constexpr const char* kClick = "Click 1";

    // Materials are the farm's goods 1 to 9, products the factory's goods 7 to 22: two separate id spaces.
    static constexpr int kFirstMaterial = 1;
    static constexpr int kMaterialCount = 9;
    static constexpr int kFirstProduct = 7;
    static constexpr int kProductCount = 16;

    // The day clock: one second of play is one game hour.
    static constexpr float kHoursADay = 24.0f;
    static constexpr float kLastDayWarningHour = 14.0f;
    static constexpr int kRedDaysBelow = 7;

    static inline std::int32_t dollar = 0;
    static inline float maxTimeOfMission = 0;  // days left, whole values
    static inline std::int32_t idDay = 0;      // 1 Monday to 7 Sunday
    static inline std::int32_t indexGuide = 0;
    static inline bool isGuide = false;
    static inline bool isChangedDollar = false;
    static inline std::int32_t rewardCustomerRate = 0;
    static inline std::array<std::int32_t, kMaterialCount> arrayMaterials{};  // index = material id - 1
    static inline std::array<std::int32_t, kProductCount> arrayProducts{};    // index = product id - 7
    static inline bool isEndGame = false;
    static inline bool isLeavedFarm = false;
    static inline bool isViewPoppup = false;
    static inline bool isViewComplete = false;
    static inline qm::Handle<AudioControl> audioControl;

    // The stock of material `id` (1 to 9) or product `id` (7 to 22); an id outside its range throws.
    static std::int32_t& material(int id);
    static std::int32_t& product(int id);

    bool isOpenStorage = false;
    bool isOpennew = false;
    std::int32_t currentStar = 0;
    std::int32_t targetStar = 0;
    std::string weatherDay;
    float storageActiveTime = 0;
    float starActiveTime = 0;
    float coinActiveTime = 0;
    float countTimeOneDay = 0;
    std::vector<qm::SpritePtr> spriteProducts;
    std::vector<qm::SpritePtr> spriteMaterials;
    qm::Handle<qm::UiSprite> btnStorage;
    qm::Handle<qm::ProgressBar> starBar;
    qm::Handle<qm::UiSprite> starIcon;
    qm::Handle<qm::UiSprite> coinIcon;
    qm::Handle<qm::ProgressBar> clockBar;
    qm::Handle<qm::UiSprite> iconWeather;
    std::vector<qm::Handle<qm::Label>> labelsInCommon;
    qm::Handle<qm::Object> panelPause;
    qm::Handle<PanelChangeDolarController> panelChangeDolar;
    std::string itemSelected;
    std::array<qm::Handle<qm::Object>, 6> arrayButton;
    qm::Handle<qm::Object> maketResearchResult;
    int typeReasearch = 0;
    std::vector<qm::Handle<qm::Button>> buttonsCommon;
    bool isPlayHetGio = false;

    // Money, diamonds and rating.
    void AddDollar(int dola);
    static void AddDollarStatic(int dola);
    void AddDiamond(int diamon);
    void AddStar(int star);
    int getMaxCustomer(int maxDay) const;
    // Badges of the scene buttons.
    void WarningVisible(Button button);
    void WarningInvisible(Button button);
    void ResultButtonVisible();
    // Opens the dollar exchange for a purchase short of `coinNedd` dollars.
    void ChangeDolar(int coinNedd);
    static void CompleteGuide();
    // Every action the farm tutorial counts as a step done (cell taps, the task and storage buttons, closing
    // the storage panel and the checklist) reports here, the tutorial's one door in.
    static void tellFarmGuide();
    void CallNewItem();
    void CheckItemPowerUp();
    void Storage_Active();
    void Star_Active();
    void Coin_Active();

    // The day clock and the weather.
    void Nextday();
    std::string getNextDay() const;
    static std::string getNameDay(int id);
    static std::string daysLeftText(int days);
    static bool isRealWeather(const std::string& weather);

    // The buttons.
    void Farm_Click();
    void Shop_Click();
    void Factory_Click();
    void City_Click();
    void Task_Click();
    void Storage_Click();
    void Result_Click();
    void Pause_Click();
    void Diamond_Click();
    void setActiveButton(bool farm, bool factory, bool shop, bool city, bool storage, bool task, bool pause,
                         bool diamond);

    void awake() override;
    void start() override;
    void update() override;
    void onApplicationResume() override;

  private:
    void findParts();
    void showDollar();
    void showDiamond();
    void clockStep();
    void pulses();
    void backKey();
    void closeStorage();
    bool pressNewItemsOk();
    void loadScene(const char* scene);
    void endOnMap();
    qm::Handle<qm::Label> label(int index) const;

    bool duplicate_ = false;
};
