/*
 * Deals the nine values of a scratch card and keeps the foil that is rubbed off it. The foil
 * clears the pixels within the brush's reach of each stroke and counts every pixel once, so the
 * cleared share is known without a scan.
 */
#include "rewards/scratch/scratch_rules.h"

#include <algorithm>
#include <numeric>

namespace rewards {

ScratchCard DealScratchCard(int won, int min, int max, engine::Random& random) {
  ScratchCard card;
  std::vector<int> losingFrames(card.values.size());
  std::iota(losingFrames.begin(), losingFrames.end(), 0);
  for (int& frame : card.winningFrames) {
    frame = random.Pick(losingFrames);
    // Removing the picked frame keeps the three winning frames distinct and leaves six losing
    // ones.
    std::erase(losingFrames, frame);
    card.values[frame] = won;
  }

  // How many values a losing frame may show. For won = 3 in [2, 5) it is 5 - 2 - 1 = 2, the values
  // 2 and 4. An empty or reversed range gives zero or less, and won + 1 is shown instead.
  const qint64 available = qint64{max} - min - (won >= min && won < max ? 1 : 0);
  std::vector<int> shown;
  for (const int frame : losingFrames) {
    // When each value has been used the choice starts afresh; otherwise the loop below would never
    // find a free one.
    if (std::ssize(shown) == available) shown.clear();
    int value = won + 1;
    if (available > 0) {
      do {
        value = random.Int(min, max);
      } while (value == won || std::ranges::count(shown, value) > 0);
    }
    shown.push_back(value);
    card.values[frame] = value;
  }
  return card;
}

Foil::Foil(const QImage& picture, int brushRadius)
    : picture_(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)),
      radius_(brushRadius),
      isCleared_(static_cast<std::size_t>(picture.width()) * picture.height()) {}

void Foil::RubTo(QPoint point) {
  // Without an earlier point the stroke has no length and clears a single disc.
  const QPoint from = lastPos_.value_or(point);
  lastPos_ = point;
  const QPointF stroke = point - from;
  const qreal squaredLength = QPointF::dotProduct(stroke, stroke);
  // Clipped to the picture, which keeps the row and index below within bounds.
  const QRect box = QRect::span(from, point).adjusted(-radius_, -radius_, radius_, radius_) & picture_.rect();

  for (int y = box.top(); y <= box.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(y));
    for (int x = box.left(); x <= box.right(); ++x) {
      auto isCleared = isCleared_[y * picture_.width() + x];
      if (isCleared) continue;
      const QPointF offset = QPoint(x, y) - from;
      const qreal along = squaredLength > 0 ? QPointF::dotProduct(offset, stroke) / squaredLength : 0;
      // The distance to the nearest point of the stroke, which gives it round ends. From (0, 0) to
      // (10, 0), pixel (15, 3) has along = 1.5, clamped to 1, and so a gap of (5, 3).
      const QPointF gap = offset - stroke * std::clamp(along, 0.0, 1.0);
      if (QPointF::dotProduct(gap, gap) > radius_ * radius_) continue;
      line[x] = 0;
      isCleared = true;
      ++clearedCount_;
    }
  }
}

bool Foil::IsClearedBeyond(float percent) const {
  // Exactly the given share is not enough: at 70 percent, a foil of 200 by 200 needs more than
  // 28000 cleared pixels.
  return 100.0 * clearedCount_ > percent * static_cast<double>(isCleared_.size());
}

}  // namespace rewards
