/*
 * Takes a star rating, logs it, and sends a good one on to the platform's review prompt or to the
 * download link. Every opening starts from full stars, and tapping a star changes the rating that
 * ButtonRate acts on. A stored flag lets the prompt be tried only at the first good rating.
 */
#include "ui/settings/UIRating.h"

#include "engine/platform/Device.h"
#include "engine/store/Store.h"
#include "game/GameManager.h"
#include "sdk/Sdk.h"
#include "services/AppServicesUtil.h"
#include "toolkit/Switching.h"
#include "ui/GuiManager.h"

namespace hop {
namespace {

constexpr std::string_view kFirstRateKey = "RATE_FIRST";
constexpr int kStars = 5;
constexpr int kGoodRate = 4;

Routine AskForReview(ReviewPrompt& prompt) {
    std::shared_ptr<const ReviewTask> task = prompt.RequestFlow();
    // Captures the variable by reference, so after the reassignment below the same test watches
    // the launch instead of the request.
    const auto isDone = [&task] { return task->IsDone; };
    co_await Until{isDone};
    if (task->HasError) co_return;
    task = prompt.LaunchFlow();
    co_await Until{isDone};
}

}  // namespace

void UIRating::Describe(Schema<UIRating>& schema) {
    schema.Field("_arrStars", &UIRating::_arrStars);
    schema.Operation("Rating", &UIRating::Rating);
    schema.Operation("ButtonRate", &UIRating::ButtonRate);
}

// True once the first good rating has been handled, not while it is still to come.
bool UIRating::IsFirstRate() {
    return Store::GetBool(kFirstRateKey);
}

void UIRating::SetIsFirstRate(bool isAsked) {
    Store::SetBool(kFirstRateKey, isAsked);
}

void UIRating::OnEnable() {
    Rating(kStars - 1);
}

void UIRating::OnStart() {
    _reviewManager = Sdk::Current().Review.get();
}

void UIRating::Rating(int rate) {
    // Stars are numbered from 0 and ratings from 1: star 2 lights stars 0 to 2 and gives a rating
    // of 3, which is below kGoodRate and is only logged.
    _rate = SaturatingAdd(rate, 1);
    for (int i = 0; i < std::ssize(_arrStars); ++i) SetActive(_arrStars[i], i <= rate);
}

void UIRating::ButtonRate() {
    AppServicesUtil::LogRateApp(_rate, GameManager::CurrentIndexPlay());
    if (_rate < kGoodRate) return;
    GameManager::SetIsRate(true);

    if (!IsFirstRate()) {
        // Set even when there is no review manager; that case falls through to the link, as later
        // good ratings do.
        SetIsFirstRate(true);
        if (_reviewManager) {
            // The same tap closes this popup, which would end a routine of its own.
            GuiManager::Instance().Start(AskForReview(*_reviewManager));
            return;
        }
    }
    const std::string link = AppServicesUtil::Instance().AppDownloadLink();
    if (!link.empty()) Device::OpenUrl(link);
}

}  // namespace hop
