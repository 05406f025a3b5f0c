/*
 * Empty bodies, so callers may show or hide in any order.
 */
#include "online/AdmobControl.h"

void AdmobControl::ShowBanner() {}

void AdmobControl::HideBanner() {}
