/*
 * Publishes the text and font size beside the inherited Graphic fields.
 */
#include "platform/ui/Text.h"

void Text::Publish(Publisher<Text>& p) { p.Inherit<Graphic>().Field("text", &Text::text).Field("fontSize", &Text::fontSize); }
