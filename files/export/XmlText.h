#pragma once
#include <string>
#include <string_view>

#include "files/export/ExportContext.h"

// Text for the XML files (JVX, the JavaView display file) and the web page:
// the characters XML reserves become entities, every character outside ASCII a character
// reference, so the text reads the same whatever encoding a reader assumes.
// Characters the code page cannot hold become '?', as in every text export,
// and so do the control characters XML forbids.
std::string XmlText(std::string_view utf8);

// The context with its date and maker lines made XML text, for the comment
// box of an XML file.
ExportContext XmlSafeContext(const ExportContext& context);
