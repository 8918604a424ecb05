/*
 * Turns the log entry of a treasure event into two texts: a story in paragraphs and a single line
 * with the result. Both choose by eventid, from 1 to 12, and where the outcome matters only an
 * iswin of 1 counts as won. The stories sit in a table whose order is the event number, while the
 * result lines are cases of a switch, so a change to an event has to be made in both. Any other
 * event gives no runs and an empty line.
 */
#include "features/territory/war/treasure_stories.h"

#include <array>

#include "kit/runs.h"

namespace ember::territory {
namespace {

constexpr Color storyInk{55, 33, 10};

/// The paragraphs of one event: those always told, then those of a won or a lost event.
struct Story {
    // The font size of all the event's paragraphs, in whichever list they stand.
    double size = 20;
    // An empty list adds nothing. Event 1 is told alike for either outcome, while event 3 has no
    // common part and keeps two whole accounts.
    std::vector<const char*> told, won, lost;
};

// Each paragraph is a format: {1} the mercenary, {2} the count.
const std::array<Story, 12> stories{{
    {20,
     {"  挖到三尺深时，铁锹碰到了一块刻满符文的石板。我好奇地撬开它，一股黑烟冲天而起，被封印千年的魔王狂笑着"
      "现身。我拔剑迎上，却连它的一根手指都挡不住……主人，{1}再也回不去了。\n"},
     {},
     {}},
    {20,
     {"  "
      "顺着藏宝图走进密林，我发现了一间爬满藤蔓的小屋。屋里的女妖正对着水晶球喃喃自语，她说只要我愿意听她讲完"
      "一个故事，就赐我她毕生的见识。\n"},
     {"  "
      "我耐着性子听完了整整一夜的故事。天亮时女妖满意地点点头，指尖一点，无数画面涌进我的脑海，我觉得自己比昨"
      "天"
      "强大了许多。\n"},
     {"  "
      "可她的故事又长又乱，我听到一半就想着回家园领赏，偷偷打了个哈欠。女妖冷笑一声：“心不在此的人，不配得到"
      "我"
      "的馈赠。”小屋便在我眼前化成了一阵雾。\n"}},
    {20,
     {},
     {"  "
      "山脚下有一间冒着炉烟的石屋，几个矮人正围着铁砧敲敲打打。他们见我扛着铁锹，以为我是来帮工的，就让我拉了"
      "半"
      "天风箱。\n",
      "  收工时，矮人首领拍着我的肩膀大笑，从炉边取出一件刚淬好火的装备塞给我：“干得不错，这是你应得的！”\n"},
     {"  "
      "山脚下有一间冒着炉烟的石屋，几个矮人正围着铁砧敲敲打打。他们招呼我进去帮忙，许诺收工后送我一件好装备。"
      "\n",
      "  "
      "可我心里惦记着别的宝藏，拉了两下风箱就找借口溜了。矮人首领在身后骂骂咧咧，那件装备自然也没了我的份。"
      "\n"}},
    {20,
     {"  藏宝图指向一片荒原，那里扎着一座破旧的佣兵营地，营火还没熄灭。\n",
      "  营地里的老队长认出了我身上的徽记，说他们的队伍刚刚解散，留下了一些用不上的契约碎片。\n",
      "  他把一只沉甸甸的皮袋推到我面前：“拿去吧，告诉你的主人，好佣兵值得好的领主。”\n"},
     {},
     {"  我却嫌那皮袋太沉，又怕路上遇到强盗，犹豫再三还是空着手离开了营地。\n"}},
    {20,
     {"  "
      "在一座倒塌的农舍下，我挖出了一扇生锈的铁门。门后是一间隐藏的地窖，里面堆满了封存完好的粮袋，足够家园吃"
      "上"
      "好一阵子。我一趟趟把它们运了回去。\n"},
     {},
     {}},
    {18,
     {"  地图上的标记竟是一座废弃的地下竞技场。我刚走下台阶，身后的铁栅就轰然落下，看台上亮起了火把。\n",
      "  一个浑身伤疤的斗士走进场中，用斧柄敲了敲地面：“想离开？先赢了我。”\n"},
     {"  我们从黄昏打到深夜。最后一击，我的剑抵住了他的咽喉，看台上爆发出雷鸣般的欢呼。\n",
      "  竞技场的主人亲自为我戴上桂冠，并宣布将500点声望记在我的主人名下。\n"},
     {}},
    {20,
     {"  海边的礁石缝里卡着一只银质的金宝箱，箱盖上刻着骷髅和弯刀。\n",
      "  我费了好大力气才把它撬出来，扛在肩上往家园走。\n",
      "  走到半路，我发现远处的海面上有一艘挂着黑帆的船正在调转船头。\n",
      "  看来宝箱的主人已经盯上我了，主人，请务必加固城墙！\n"},
     {},
     {}},
    {20,
     {"  山洞深处金光闪闪，一条巨龙正趴在堆成小山的金币上打盹。\n",
      "  "
      "我屏住呼吸，一把一把往口袋里装金币。就在我转身要走时，巨龙睁开了眼睛……主人，这些金币是{1}"
      "用命换来的。\n"},
     {},
     {}},
    {20,
     {"  "
      "路边坐着一位衣衫褴褛的老人，他说自己的村子遭了灾，只要有人送他十万粮食，他就把自己一辈子攒下的名望——整"
      "整"
      "一千点声望——转赠给那位好心人。我答应回去问问主人。\n"},
     {},
     {}},
    {18,
     {"  我钻进一个阴冷潮湿的洞穴，墙上用歪歪扭扭的字写着“节操的洞穴”。\n",
      "  洞里到处散落着前人丢下的东西：破旧的盾牌、断掉的弓弦，还有几颗闪着微光的宝珠。\n",
      "  我把宝珠一颗颗擦干净收好，心想这一趟总算没有白跑。\n"},
     {},
     {}},
    {20,
     {"  "
      "在一棵老树的树洞里，{1}找到了一本前辈留下的笔记本，里面密密麻麻记满了战斗心得。{1}"
      "连夜抄下，一共整理出了"
      "{2}本技能书，主人一定用得上。\n"},
     {},
     {}},
    {20,
     {"  "
      "挖宝挖得精疲力竭时，{1}想起了主人当初收留自己的那一天。那份恩情让{1}"
      "重新振作起来，心中的忠诚比任何时候都"
      "更加坚定。\n"},
     {},
     {}},
}};

} // namespace

// Paragraphs go through tr only here, so the table holds the untranslated formats.
Runs treasureStory(const Lang& tr, const ThroneLogEntry& entry) {
    const Amount event = entry.eventid.number();
    // Checked before the subtraction and the cast: event 1 reads row 0, event 12 reads row 11, and
    // 0 or 13 returns no runs instead of making at() throw.
    if (event < 1 || event > std::ssize(stories)) return {};
    const Story& story = stories.at(static_cast<std::size_t>(event - 1));
    Runs runs;
    // Every paragraph gets the name and the count in this order, even if it uses one or neither,
    // so a new paragraph can rely on {1} and {2} alone.
    auto tell = [&](const std::vector<const char*>& paragraphs) {
        for (const char* paragraph : paragraphs)
            runs.push_back(rte(tr(paragraph, entry.uname, entry.count), story.size, storyInk));
    };
    tell(story.told);
    // The outcome follows the common part. A lost event 4 gives its three common paragraphs and
    // one more; a lost event 6 ends after its two common ones.
    tell(entry.iswin == 1 ? story.won : story.lost);
    return runs;
}

// equipmentName is used by event 3 alone. The placeholders are numbered for each line separately:
// {1} is the name in event 1 but the count in event 8, where the name is {2}.
std::string treasureResult(const Lang& tr, const ThroneLogEntry& entry, const std::string& equipmentName) {
    const bool won = entry.iswin == 1;
    switch (entry.eventid.number()) {
    case 1: return tr("释放出了魔王，{1}被魔王杀死", entry.uname);
    case 2:
        return won ? tr("获得经验x{1}", entry.count)
                   : tr("本应从女妖处获得经验x{1},由于您的佣兵忠诚低于60,您失去了这次机会", entry.count);
    case 3: return tr("本应从矮人处获得装备{1},由于您的佣兵忠诚低于60,您失去了这次机会", equipmentName);
    case 4:
        return won ? tr("获得佣兵碎片x{1}", entry.count)
                   : tr("本应获得佣兵碎片x{1}，由于您的佣兵忠诚低于60，您失去了这次机会", entry.count);
    case 5: return tr("获得粮食x{1}", entry.count);
    // The 500 here and the amounts of event 9 are part of the text and don't come from
    // entry.count. The stories of both events state the same amounts, so they must change
    // together.
    case 6:
        return won ? tr("触发事件，地下竞技场。{1}战胜对手，获得500声望", entry.uname)
                   : tr("触发事件，地下竞技场。战斗失败，{1}死亡", entry.uname);
    case 7: return tr("获得银质的金宝箱x1.海盗将于一小时后攻击您的家园");
    case 8: return tr("获得金币x{1},{2}死亡", entry.count, entry.uname);
    case 9: return tr("送予老人10w粮食，获得1000声望");
    case 10: return tr("获得宝珠x{1}", entry.count);
    case 11: return tr("获得技能书x{1}", entry.count);
    case 12: return tr("{1}忠诚恢复最大值：100", entry.uname);
    default: return "";
    }
}

} // namespace ember::territory
