#pragma once

#include <gtest/gtest.h>

#include "platform/host/Screen.h"
#include "platform/host/testing/FakeHost.h"
#include "platform/kernel/Kernel.h"

namespace kernel::testing {

// A kernel on a fake host, opened in a mode of one of the three drivers.
class KernelFixture : public ::testing::Test {
 protected:
  void Open(const DriverImage& driver, int mode) {
    OpenOn(kernel, driver, mode);
    ASSERT_EQ(kernel.GraphResult(), grOk);
  }
  // Opens another kernel the same way (a second kernel to compare with).
  static void OpenOn(Kernel& k, const DriverImage& driver, int mode) {
    k.InstallUserDriver(driver.name, [mode] { return static_cast<std::int16_t>(mode); });
    k.RegisterBGIdriver(driver);
    std::int16_t driverVariable = 0;
    std::int16_t modeVariable = 0;
    k.InitGraph(driverVariable, modeVariable, "");
  }
  void Open640x480() { Open(Oak16Driver(), 4); }

  int CountColour(int colour) const {
    int count = 0;
    for (auto p : kernel.Frame().pixels) count += p == colour ? 1 : 0;
    return count;
  }

  host::Screen screen;
  host::testing::FakeHost host;
  Kernel kernel{screen, host};
};

}  // namespace kernel::testing
