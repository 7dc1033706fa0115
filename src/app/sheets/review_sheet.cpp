/*
 * Submitting answers the review prompt with the stars as they stand at that click; closing answers
 * 0.
 */
#include "app/sheets/review_sheet.h"

#include "sdk/local/stand_ins.h"

namespace app {

void ReviewSheet::OnCreated() {
  auto& prompt = sdk::local::StandIns::Current().review.prompt;
  submitButton->OnClick.Listen(this, [this, &prompt] { prompt.Answer(*stars); });
  closeButton->OnClick.Listen(this, [&prompt] { prompt.Answer(0); });
}

}  // namespace app
