/*
 * Banner places and sizes, numbered from 1, so 0 names none.
 */
#pragma once

namespace TQAds::Ads {

enum class BannerPosition { TOP = 1, BOTTOM };
enum class BannerSize { REGULAR = 1, LARGE, RECTANGULAR, SMART };

}  // namespace TQAds::Ads
