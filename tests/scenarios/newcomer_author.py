#!/usr/bin/env python3
"""Writes newcomer_40.txt: a first game of forty seasons on difficulty 2,
played by a newcomer who knows only what the screens show him.

Each season the newcomer reads the main screen: the hint line, the read-outs
the county turns red, and the forecasts under the read-outs he hovers (gold,
the two foods, happiness). He acts on what they tell him and on nothing else:
a food no longer eaten is ticked again on the people screen once there is
some; with no income the taxes go down to nothing (they only cost happiness
then), and back up to a tenth once income flows and the people are content; a
happiness forecast that falls, or a red happiness, lowers the taxes; the
calendar's hint tells him to sow crops in autumn and put cattle out in winter.
Questions of the season are declined, news acknowledged, the tithe paid. He
never reads the game's state: the figures the record shows are for the reader.

Should a revolt break out, it must have been warned of: a red happiness or a
falling happiness forecast in an earlier season. Otherwise the program stops.

    python3 tests/scenarios/newcomer_author.py build/game > tests/scenarios/newcomer_40.txt
"""
import os
import sys

from console_player import MAIN, Console, Player

SEED = int(os.environ.get('NEWCOMER_SEED', '5'))
SEASONS = 40


class Newcomer(Player):
    def __init__(self, console):
        super().__init__(console)
        self.warned = []   # (season, what) the screens warned of
        self.revolt = None

    # -- what is open -------------------------------------------------------
    def answer(self, top):
        c = self.c
        if top == 'TipsFrm':
            c.comment('The objectives screen: read, and closed.')
            c.send('click TipsFrm.CloseBtn')
            return
        if top == 'MsgFrm':
            text = c.show_control('MsgFrm', 'MsgLbl').get('text', '')
            question = c.control('MsgFrm', 'NoAniBtn').get('visible')
            if 'revolt' in text.lower() or 'rise' in text.lower():
                self.revolt = text
            c.comment('A message box, %s:\n"%s"' % ('a question, declined' if question else 'news, acknowledged', text))
            c.send('click MsgFrm.NoAniBtn' if question else 'click MsgFrm.OkAniBtn')
            return
        shown = self.shown(top)
        if top == 'ReligionFrm' and 'TaxNoAniBtn' in shown and shown.get('Helper', {}).get('text'):
            c.comment('The church says the treasury is too small for its tithe: refused.')
            c.send('click ReligionFrm.TaxNoAniBtn')
            return
        choices = [
            ('Noanibtn', 'A tournament is offered: declined.') if top == 'TournamentFrm' else None,
            ('TaxOkAniBtn', 'The church asks its tithe: paid.'),
            ('StakeNoAniBtn', 'The church would burn a heretic: the lord spares him.'),
        ] + self.PLAIN_BUTTONS
        self.press_first(top, shown, choices)

    def act(self, command):
        """A command of the record whose answer is read before going on."""
        self.c.send(command)
        return self.c.answer_to(command)


    # -- reading the main screen -------------------------------------------
    def text(self, control):
        return self.c.control(MAIN, control).get('text', '')

    def red(self, control):
        return self.c.control(MAIN, control).get('tone') == 'warning'

    def forecast(self, readout):
        """Hovers a read-out and reads its forecast, into the record."""
        self.c.send('hover %s.%s' % (MAIN, readout))
        self.c.answer_to('hover %s.%s' % (MAIN, readout))
        return self.c.show_control(MAIN, 'ForecastLbl').get('text', '')

    def tax(self):
        return int(self.text('TaxLbl').split()[0])

    def set_tax(self, rate, why):
        now = self.tax()
        if now == rate:
            return
        self.c.comment(why)
        button = 'TaxFrm.TaxDown' if rate < now else 'TaxFrm.TaxUp'
        self.do('click %s.TaxBtn' % MAIN, *['click ' + button] * (abs(now - rate) // 10), 'click TaxFrm.OkAniBtn')

    # -- a season -------------------------------------------------------------
    def season(self, number):
        c = self.c
        c.comment('Season %d: the hint line and the read-outs.' % number)
        hint = c.show_control(MAIN, 'Helper').get('text', '')
        reds = [r for r in ('GoldLbl', 'CropsLbl', 'CattleLbl', 'PeopleLbl', 'HappinessLbl', 'HealthLbl')
                if self.red(r)]
        if hint:
            self.warned.append((number, hint))
        for readout in reds:
            self.warned.append((number, readout + ' red'))
        gold = self.forecast('GoldLbl')
        self.forecast('CattleLbl')
        self.forecast('CropsLbl')
        happiness = self.forecast('HappinessLbl')
        falling = self.happiness_falls(happiness)
        if falling:
            self.warned.append((number, 'happiness forecast falls'))

        # A food no longer eaten: tick it again once the store holds some.
        if 'is eaten' in hint or 'are eaten' in hint:
            c.comment('The hint line says a food is not eaten: the people screen.')
            c.send('click %s.PeopleBtn' % MAIN)
            self.tick_food()

        # No income: the taxes only cost happiness.
        if 'No income' in gold:
            self.set_tax(0, 'The gold forecast says no income comes in: the taxes go down to nothing.')
        elif falling or self.red('HappinessLbl'):
            if self.tax() > 0:
                self.set_tax(max(0, self.tax() - 10), 'The happiness forecast falls: the taxes go down a tenth.')
        elif self.tax() < 10 and not self.red('HappinessLbl'):
            self.set_tax(10, 'Income flows and the people are content: the taxes go up to a tenth.')

        self.train_guard(number)

        # The calendar's hint: the season's work on the fields.
        c.send('hover %s.CalendarLbl' % MAIN)
        c.answer_to('hover %s.CalendarLbl' % MAIN)
        work = c.show_control(MAIN, 'Helper').get('text', '')
        if work.startswith('Autumn'):
            self.work_fields('Field2Pic', 'The calendar says autumn is the time to sow: crops on the plain fields.')
        elif work.startswith('Winter'):
            self.work_fields('Field3Pic', 'The calendar says winter is the time for cattle: cattle on the plain fields.')

    def train_guard(self, number):
        """The special units screen says what a guard is for; one is trained
        whenever none is in training and the treasury can spare his price."""
        c = self.c
        c.send('click %s.SpecialBtn' % MAIN)
        c.send('click GuardFrm.GuardBtn')
        if number == 1:
            c.comment('The special units screen: what a guard is for.')
            c.show_control('GuardFrm', 'DescriptionLbl')
        ok = c.control('GuardFrm', 'OkAniBtn')
        if ok.get('visible'):
            price = int(c.control('GuardFrm', 'PriceLbl').get('text', '0') or 0)
            gold = int(self.text('GoldLbl') or 0)
            if gold >= price + 1500:
                c.comment('No guard in training and %d gold in the treasury: one more guard (%d gold).' %
                          (gold, price))
                c.send('click GuardFrm.OkAniBtn')
                self.settle()
                return
        c.send('click GuardFrm.Noanibtn')
        self.settle()

    def happiness_falls(self, forecast):
        line = [l for l in forecast.split('\n') if l.startswith('Next end of turn:')]
        if not line:
            return False
        total = 0
        for part in line[0][len('Next end of turn:'):].split(','):
            words = part.split()
            if len(words) >= 2 and words[-2] in ('+', '-'):
                total += int(words[-1]) * (1 if words[-2] == '+' else -1)
            elif words and words[-1].lstrip('+').isdigit():
                total += int(words[-1].lstrip('+'))
        return total < 0

    def tick_food(self):
        c = self.c
        for option in ('MeatOption', 'CropsOption'):
            box = c.control('PeopleFrm', option)
            if box.get('enabled') and not box.get('value'):
                c.comment('The people screen: %s is enabled again and unticked: ticked.' % option)
                c.send('check PeopleFrm.%s 1' % option)
        c.show_control('PeopleFrm', 'WarningLbl')
        self.do('click PeopleFrm.OkAniBtn')

    def work_fields(self, button, why, most=4):
        """Works up to `most` plain fields: a worked field opens its screen
        when clicked, a plain one opens nothing."""
        c = self.c
        said = False
        worked = 0
        for field in range(1, 11):
            if worked == most:
                return
            c.send('click %s.FieldImg%d' % (MAIN, field))
            if c.top() != MAIN:
                self.do('click %s.OkAniBtn' % c.top())
                continue
            self.act('rclick %s.FieldImg%d' % (MAIN, field))
            use = c.control(MAIN, button)
            if not use.get('visible') or use.get('value') != field:
                continue  # a ruined field offers nothing
            if not said:
                c.comment(why)
                said = True
            self.do('click %s.%s' % (MAIN, button))
            worked += 1


def main():
    game_dir = sys.argv[1] if len(sys.argv) > 1 else 'build/game'
    c = Console(game_dir, SEED)
    n = Newcomer(c)
    c.comment('A newcomer plays forty seasons of a first game on difficulty 2, knowing\n'
              'only what the screens show: the hint line, the red read-outs and the\n'
              'forecasts under the read-outs. He ticks a food again once there is some,\n'
              'sets the taxes to nothing while no income comes in and lowers them\n'
              'while the happiness forecast falls, and works the fields in the seasons\n'
              'the calendar names. The season report is read after each end of turn.')
    try:
        play(c, n)
    finally:
        sys.stdout.write('\n'.join(c.script) + '\n')
    c.close()
    sys.stderr.write('warnings: %d\n' % len(n.warned))


def play(c, n):
    n.settle()
    c.show('session.Difficulty')
    for number in range(1, SEASONS + 1):
        n.season(number)
        n.do('click %s.EndTurnBtn' % MAIN)
        n.do('wait')
        c.comment('The season report of season %d.' % number)
        c.send('key F8')
        c.show_control('SeasonReportFrm', 'ReportLst')
        n.do('click SeasonReportFrm.OkAniBtn')
        if n.revolt:
            # The warnings of unrest: a red happiness, a falling happiness forecast.
            unrest = [w for w in n.warned if w[1] in ('HappinessLbl red', 'happiness forecast falls')]
            if not unrest:
                raise SystemExit('a revolt came unwarned in season %d' % number)
            first = {}
            for season, what in n.warned:
                first.setdefault(what, season)
            c.comment('The people revolt in season %d; the screens warned first:\n' % number +
                      '\n'.join('from season %d: %s' % (season, what) for what, season in
                                 sorted(first.items(), key=lambda item: item[1])))
            n.revolt = None
    c.comment('After forty seasons.')
    for field in ('Turn', 'Revolt', 'Happiness', 'Gold', 'Meat', 'Crops', 'People', 'TaxRate'):
        c.show(field)


if __name__ == '__main__':
    main()
