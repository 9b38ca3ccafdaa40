#pragma once
// The widgets of one page of the exam booklet.

#include "core/drillmoor.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace drillmoor {

class PageData : public Behaviour {
  public:
    Ref<GameObject> pageObject;  // what turns
    Ref<Text> QNumText;
    Ref<Text> QuestionText;
    Ref<Text> Button1Text;
    Ref<Text> Button2Text;
    Ref<Image> TurnPageImage;  // the page's back, shown while it turns
};

}  // namespace drillmoor
