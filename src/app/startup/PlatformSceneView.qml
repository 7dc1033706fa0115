import QtQuick
import Zinto.App
import Zinto.Campaigns
import Zinto.Hub
import Zinto.Rewards
import Zinto.Wallet

PlatformScene {
    anchors.fill: parent
    uiManager: ui

    UiManager {
        id: ui
        anchors.fill: parent
        platformBackgroundCanvas: background
        platformTopCanvas: topBar
        platformBottomCanvas: bottomBar
        gameEndCanvas: gameEnd

        // The canvases, from back to front.
        PlatformBackgroundCanvasView { id: background }

        PlatformShopCanvasView { id: shop }
        PlatformTournamentCanvasView { id: tournaments }
        TournamentGameCanvasView { id: tournament }
        PlatformGamesCanvasView { id: games }
        PlatformCashbackCanvasView { id: cashback }

        PlatformWalletCanvasView { id: wallet }
        PlatformBottomCanvasView { id: bottomBar }
        GameEndCanvasView { id: gameEnd }
        PlatformTopCanvasView { id: topBar }

        DailyRewardsManagerView { id: dailyRewards }
        JackpotManager { id: jackpot; anchors.fill: parent }
        PlinkoManagerView { id: plinko }
        SoftDollarHistoryNotificationView { parent: topBar.softDollarRect }
        SoftDollarHistoryCanvasView { id: moneyHistory }
        ProfileCanvasView { id: profile }
        AvatarCanvasView { id: avatars }
        SurveyPanelView { id: survey }
        GoogleSignInCanvasView { id: signIn }
        BinanceReminderCanvasView { id: reminder }
        CampaignCoinPromotionCanvasView { id: coinPromotion }
        CampaignTaskManager { id: taskPage; anchors.fill: parent }

        // Their handlers.
        UIManagerShop { platformShopCanvas: shop }
        UIManagerPlatformTournaments { platformTournamentCanvas: tournaments; tournamentGameCanvas: tournament }
        UIManagerPlatformGames { platformGamesCanvas: games }
        UIManagerRewards { platformGamesCanvas: games; dailyRewardsManager: dailyRewards; jackpotManager: jackpot; plinkoManager: plinko }
        UIManagerWallet { platformWalletCanvas: wallet }
        UIManagerSoftDollar { softDollarHistoryCanvas: moneyHistory }
        UIManagerProfile { profileCanvas: profile; avatarCanvas: avatars }
        UIManagerSurvey { surveyPanel: survey }
        UIManagerSignIn { googleSignInCanvas: signIn }
        UIManagerBinanceReminder { binanceReminderCanvas: reminder }
        UIManagerCashback { platformCashbackCanvas: cashback; campaignCoinPromotionCanvas: coinPromotion }
        UIManagerC2ATask { campaignTaskManager: taskPage; platformGamesCanvas: games }
    }
}
