#pragma once

#include <QString>

namespace campaigns {

// The names of the liked brands, kept on the device. Before Initialize nothing is liked, stored or reported.
class BrandLikeHolder {
 public:
  static void Initialize();
  static bool IsBrandLiked(const QString& brandName);
  static void LikeBrand(const QString& brandName);
  static void UnlikeBrand(const QString& brandName);
  static void SaveBrandLikeData();
};

}  // namespace campaigns
