/*
 * Holds the liked brands in memory for the current run and writes the whole list back after each
 * change. Initialize fills the optional that the other methods check before they act. A like or
 * unlike that changes the list is saved first and then sent to analytics.
 */
#include "campaigns/cashback/brand_like_holder.h"

#include "campaigns/cashback/cashback_page_analytics_helper.h"
#include "engine/core/per_run.h"
#include "engine/io/storage.h"

namespace campaigns {

namespace {

constexpr char FOLDER_PATH[] = "BrandLikedData";
constexpr char FILE_PATH[] = "BrandLikedData/LikedBrands.json";

struct BrandLikeData {
  std::vector<QString> likedBrands;

  void Describe(auto& field) { field("likedBrands", likedBrands); }
};

// An empty optional means not yet initialized, which differs from a loaded list without brands.
std::optional<BrandLikeData>& Likes() { return engine::PerRun<std::optional<BrandLikeData>>(); }

}  // namespace

void BrandLikeHolder::Initialize() {
  engine::storage::MakeFolder(FOLDER_PATH);
  Likes() = engine::storage::ReadRecord<BrandLikeData>(FILE_PATH).value_or(BrandLikeData{});
}

bool BrandLikeHolder::IsBrandLiked(const QString& brandName) {
  return Likes() && std::ranges::count(Likes()->likedBrands, brandName) > 0;
}

void BrandLikeHolder::LikeBrand(const QString& brandName) {
  // Keeps each name in the list once; a repeated like neither saves nor sends an event.
  if (!Likes() || brandName.isEmpty() || IsBrandLiked(brandName)) return;
  Likes()->likedBrands.push_back(brandName);
  SaveBrandLikeData();
  CashbackPageAnalyticsHelper::SendBrandLikeUnlikeClickEvent(brandName, true);
}

void BrandLikeHolder::UnlikeBrand(const QString& brandName) {
  // std::erase returns how many names it removed, so 0 means the brand was not liked.
  if (!Likes() || std::erase(Likes()->likedBrands, brandName) == 0) return;
  SaveBrandLikeData();
  CashbackPageAnalyticsHelper::SendBrandLikeUnlikeClickEvent(brandName, false);
}

void BrandLikeHolder::SaveBrandLikeData() {
  if (Likes()) engine::storage::WriteRecord(FILE_PATH, *Likes());
}

}  // namespace campaigns
