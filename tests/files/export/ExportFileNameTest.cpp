#include <gtest/gtest.h>

#include "files/export/ExportFileName.h"

TEST(ExportFileName, FoldsAccentedVowelsAndBlanks) {
  EXPECT_EQ(FoldFileName("áéíóőöúűü ÁÉÍÓŐÖÚŰÜ"), "aeiooouuu_AEIOOOUUU");
  // Other letters, also of the code page, stay; so does malformed UTF-8.
  EXPECT_EQ(FoldFileName("čšž-ä_x\xE1y"), "čšž-ä_x\xE1y");
}

TEST(ExportFileName, ProposedNameIsTheFoldedNamePartWithTheExportExtension) {
  EXPECT_EQ(ProposedExportName("/home/k/Munka mappa/Kocka próba.vxr", ".vxt"), "Kocka_proba.vxt");
  EXPECT_EQ(ProposedExportName("/home/k/noext", ".obj"), "noext.obj");
  EXPECT_EQ(ProposedExportName("/home/k.d/a.b.vxr", ".jpg"), "a.b.jpg");
}
