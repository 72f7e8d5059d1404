#pragma once

#include "local_backend/Call.h"

/// One function for each row of the route table in Backend.cpp. Each runs within one transaction.
namespace LocalBackend {

// Players.cpp
Answer CreatePlayer(Call& call);
Answer GetPlayer(Call& call);
Answer UpdatePlayer(Call& call);
Answer LinkSocialAccount(Call& call);
Answer UpdateConsent(Call& call);

// Catalogues.cpp
Answer GetSettings(Call& call);
Answer GetLevels(Call& call);
Answer GetCurrencies(Call& call);
Answer GetInventoryItems(Call& call);
Answer GetCrossPromotion(Call& call);
Answer QueryPromotionAds(Call& call);

// Market.cpp
Answer GetBank(Call& call);
Answer GetInventory(Call& call);
Answer ApplyJournal(Call& call);

// Reports.cpp
Answer UploadEventBatch(Call& call);
Answer RecordEvents(Call& call);
Answer RecordImpression(Call& call);

}  // namespace LocalBackend
