/*
 * Fills the message window, putting the text in "Alone" without a detail, or in "Text" above the
 * detail's own part.
 */
#include "host/panels/message_panel.h"

#include "engine/scene/object.h"

namespace host {

void MessagePanel::Fill() {
    SetText("Ribbon/Title", message_.title);
    SetSprite("Icon", message_.icon);
    SetText(message_.detail.empty() ? "Alone" : "Text", message_.text);
    Part("Detail").SetActive(!message_.detail.empty());
    SetText("Detail/Text", message_.detail);
    SetText("OK/Face/Label", words_.Get("OK"));
}

}  // namespace host
