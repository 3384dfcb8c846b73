/*
 * Reads a poster from content, where every field is required, and copies it onto an advert's
 * widgets.
 */
#include "ads/house/Poster.h"

#include "engine/widgets/Graphic.h"

namespace TorvFramework {

using engine::Image;
using engine::Label;

void Poster::read(engine::Fields& fields) {
  fields.require("title", title);
  fields.require("slogan", slogan);
  fields.require("hint", hint);
  fields.require("picture", picture);
  fields.require("strip", strip);
  fields.require("accent", accent);
}

// A part that the advert lacks is skipped, so one poster serves templates of different make-up. A
// part that it has is overwritten, which lets a banner reuse its card for the next poster.
void Poster::PutOn(engine::Object& advert) const {
  if (auto* label = advert.find<Label>("title")) label->text = title;
  if (auto* label = advert.find<Label>("slogan")) label->text = slogan;
  if (auto* label = advert.find<Label>("hint")) label->text = hint;
  if (auto* image = advert.find<Image>("picture")) image->sprite = picture;
  if (auto* image = advert.find<Image>("strip")) image->sprite = strip;
  if (auto* image = advert.find<Image>("accent")) image->color = accent;
}

}  // namespace TorvFramework
