/*
 * Checks the COM error object that is kept for each thread: seterror stores one, and takeerror
 * reads it and leaves none behind. The tests follow the details through that path, keep two
 * threads apart, and use SetErrorInfo directly to check replacement and references.
 */
#include "platform/com/errorinfo.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(ErrorInfo, CarriesDescriptionSourceAndGuidAndIsTakenOnce) {
  constexpr GUID iid = {0x1, 0x2, 0x3, {4, 5, 6, 7, 8, 9, 10, 11}};
  ASSERT_EQ(com::seterror("Decode ERR!", "ORVEL_Addon_Tobble.TobbleLzw.1", iid), S_OK);
  std::optional<com::ErrorDetails> error = com::takeerror();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->description, "Decode ERR!");
  EXPECT_EQ(error->source, "ORVEL_Addon_Tobble.TobbleLzw.1");
  EXPECT_TRUE(error->guid == iid);
  EXPECT_EQ(error->helpfile, "");
  EXPECT_EQ(error->helpcontext, 0u);

  // Starts as a non-null value so that the reset is visible. takeerror has already emptied the
  // thread, hence S_FALSE.
  IErrorInfo* none = reinterpret_cast<IErrorInfo*>(1);
  EXPECT_EQ(GetErrorInfo(0, &none), S_FALSE);
  EXPECT_EQ(none, nullptr);
}

TEST(ErrorInfo, EachThreadHasItsOwn) {
  com::seterror("main thread", "");
  bool otherSawNone = false;
  // Runs while the main thread's error is pending and ends before it is read, so a leak in either
  // direction would show.
  std::thread([&] {
    otherSawNone = !com::takeerror();
    com::seterror("worker", "");
  }).join();
  EXPECT_TRUE(otherSawNone);
  std::optional<com::ErrorDetails> mine = com::takeerror();
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->description, "main thread");
  EXPECT_EQ(mine->source, "");
}

TEST(ErrorInfo, SetReplacesAndNullClears) {
  ICreateErrorInfo* create = nullptr;
  ASSERT_EQ(CreateErrorInfo(&create), S_OK);
  create->SetDescription(const_cast<LPOLESTR>(u"first"));
  IErrorInfo* info = nullptr;
  ASSERT_EQ(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)), S_OK);
  create->Release();
  EXPECT_EQ(SetErrorInfo(0, info), S_OK);
  info->Release(); // the thread holds its own reference
  EXPECT_EQ(SetErrorInfo(0, nullptr), S_OK);
  EXPECT_FALSE(com::takeerror());
  EXPECT_EQ(CreateErrorInfo(nullptr), E_POINTER);
}

} // namespace
