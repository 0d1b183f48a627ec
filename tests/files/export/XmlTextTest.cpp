/*
 * Checks the XML text escaping the exporters use and the checker the export tests rely on.
 * Reserved characters become entity references. Characters the code page holds become numeric
 * references, and anything else becomes '?'. The context copy escapes only its text fields.
 */
#include <gtest/gtest.h>

#include "files/export/XmlText.h"
#include "tests/files/ExportFixtures.h"
#include "tests/files/XmlWellFormed.h"

TEST(XmlText, EscapesReservedCharactersAndWritesOthersAsReferences) {
  struct Row {
    const char* in;
    const char* out;
  };
  // Each row is an input and its expected output. The apostrophe stays literal while the double
  // quote is escaped, and a control byte other than tab becomes '?'.
  for (const Row& row : std::vector<Row>{{"Kocka", "Kocka"},
                                         {"A & B", "A &amp; B"},
                                         {"<b> \"x\" 'y'", "&lt;b&gt; &quot;x&quot; 'y'"},
                                         {"ő ű Á", "&#337; &#369; &#193;"},
                                         {"€", "&#8364;"},
                                         {"\xC2\x81", "&#129;"},  // a byte the code page leaves undefined
                                         {"日", "?"},             // outside the code page, as in every export
                                         {"a\x01\tb", "a?\tb"}}) {
    EXPECT_EQ(XmlText(row.in), row.out) << row.in;
  }
}

TEST(XmlText, SafeContextEscapesDateAndMakerLines) {
  ExportContext context = export_fixtures::Context();
  context.DateText = "2024. 05. 06. dé. <1>";
  context.MakerLines[1] = "Mail & web";
  const ExportContext safe = XmlSafeContext(context);
  EXPECT_EQ(safe.DateText, "2024. 05. 06. d&#233;. &lt;1&gt;");
  EXPECT_EQ(safe.MakerLines[1], "Mail &amp; web");
  // A line with nothing to escape must come through as it was.
  EXPECT_EQ(safe.MakerLines[0], context.MakerLines[0]);
}

TEST(XmlWellFormed, CatchesWhatWouldBreakAReader) {
  const std::string head = "<?xml version=\"1.0\"?>\r\n<!DOCTYPE a SYSTEM \"x.dtd\">\r\n";
  EXPECT_EQ(xml_check::WellFormed(head + "<a b=\"1\"><c>t &amp; &#337;</c><d/></a>\r\n"), "");
  // Each fragment breaks one rule: a bare & or <, crossed or unclosed tags, two roots, a duplicate
  // or unquoted attribute, a control character or bare text. The checker must return a non-empty
  // message for each.
  for (const char* bad : {"<a name=\"A & B\"/>", "<a name=\"<\"/>", "<a>x < y</a>", "<a><b></a></b>", "<a>",
                          "<a/><b/>", "<a b=\"1\" b=\"2\"/>", "<a>&#1;</a>", "<a>\x01</a>", "<a b=1/>", "text"})
    EXPECT_NE(xml_check::WellFormed(head + bad), "") << bad;
}
