#!/usr/bin/env python3
"""Writes level_won.txt by playing the level to victory through `liege --console`.

The lord's plan is fixed, but what opens on the way (questions of the season,
the battle offered at a waypoint, the results screen, the objectives) comes at
times the seed and the rules decide. So this program plays the plan through a
pipe, answers whatever opens by a fixed policy and records every command it
sends, with comments. Questions it asks itself on the way (what is open, where
an army stands) change nothing and are left out of the record. Run it again
when a change of the rules makes the recorded script stop matching the game,
then write the expected output with regenerate_scenarios.sh and read the diff.

    python3 tests/scenarios/level_won_author.py build/game > tests/scenarios/level_won.txt
"""
import os
import sys

from console_player import MAIN, Console, Player

SEED = int(os.environ.get('LEVEL_WON_SEED', '3'))
NONE = 200  # a countdown that is not running
LAST_SEASON = 32  # rival 1 announces his own war on turn 33

# The roads, from the muster field (2) where an army is raised.
TO_THE_GATE = [3, 4, 5, 6, 7, 13, 14, 15, 16, 17, 18, 19, 20, 42, 43, 44, 50, 51, 52, 53, 56, 57, 58, 59, 60,
               61, 62, 63]
TO_THE_SECOND_ALLIES = [3, 4, 5, 6, 7, 13, 14, 15, 16, 17, 18, 19, 20, 29, 30, 31, 32, 33, 34, 35]


class Won(Exception):
    """The objectives screen shows the level won."""


class Policy(Player):
    """How the lord answers what the season brings."""

    ACCEPTED = {
        11: 'an enemy bars the road: the lord fights him',
        12: 'the lord\'s army stands at rival 1\'s gate: it lays siege',
        14: 'the siege has run its course: the lord storms the castle',
    }

    def answer(self, top):
        c = self.c
        if top == 'TipsFrm':
            if c.control('TipsFrm', 'NextLbl').get('visible'):
                raise Won()
            if c.get('Rival1.Alive'):
                c.comment('The objectives screen opens as play begins: read, and closed.')
            else:
                c.comment('The objectives screen: rival 1 is beaten, but an ally still waits; closed.')
            c.send('click TipsFrm.CloseBtn')
            return
        if top == 'MsgFrm':
            mode = c.get('session.MsgMode')
            text = c.control('MsgFrm', 'MsgLbl').get('text', '')
            question = c.control('MsgFrm', 'NoAniBtn').get('visible')
            if mode in self.ACCEPTED:
                c.comment('A message box (mode %s), %s:\n"%s"' % (mode, self.ACCEPTED[mode], text))
                c.send('get session.MsgMode')
                c.answer_to('get session.MsgMode')
                c.send('click MsgFrm.OkAniBtn')
                return
            c.comment('A message box (mode %s), %s:\n"%s"' %
                      (mode, 'a question, declined' if question else 'news, acknowledged', text))
            c.send('click MsgFrm.NoAniBtn' if question else 'click MsgFrm.OkAniBtn')
            return
        shown = self.shown(top)
        choices = [
            ('Noanibtn', 'A tournament is offered: declined.') if top == 'TournamentFrm' else None,
            ('TaxOkAniBtn', 'The church asks its tithe: paid.'),
            ('StakeNoAniBtn', 'The church would burn a heretic: the lord spares him.'),
        ] + self.PLAIN_BUTTONS
        self.press_first(top, shown, choices)



def sys_log(text):
    sys.stderr.write(text + '\n')


def march(c, p, army, road, why):
    """Walks `army` along `road` as far as its steps this season reach."""
    a = army - 1
    said = False
    for _ in range(6):
        if not c.get('ArmyExists')[a] or c.get('ArmyMoves')[a] == 0:
            return
        here = c.get('ArmyState')[a]
        if here == road[-1]:
            return
        step = road[road.index(here) + 1] if here in road else road[0]
        if not said:
            c.comment(why)
            said = True
        if step == 63:
            c.comment('At rival 1\'s gate: his army A is not yet raised (he raises it on turn\n'
                      '12), so nothing stands between the lord and his castle: he yields at\n'
                      'once, and the objectives screen opens.')
            c.show('Rival1.ArmyAOn')
        allies_waiting = {6: c.get('MissionTarget1Open'), 35: c.get('MissionTarget2Open')}.get(step)
        # What the step opens is answered first; the walk ends with the wait.
        p.do('rclick Camp1Frm.ArmyCamp%dImg' % army, 'click Camp1Frm.WalkTo%d' % step)
        p.do('wait')
        # A battle offered at the waypoint and fought: its results come with the next wait.
        if c.get('ArmyState')[a] != step:
            p.do('wait')
            c.show('ArmyState')
            c.show('ArmySize')
            c.show('ArmyMoves')
        if step == 6 and allies_waiting:
            c.comment('The first allies have joined the army.')
            c.show('MissionTarget1Open')
            c.show('ArmySize')
        if step == 35 and allies_waiting:
            c.comment('The second allies have joined the army.')
            c.show('MissionTarget2Open')
            c.show('ArmySize')
        if step == 63:
            c.show('Rival1.Alive')
    c.show('ArmyState')


def raise_second_army(c, p):
    archers = min(c.get('Bows'), c.get('FreePeople') - 100)
    c.comment('The barracks stand: the army screen raises a second army of %d archers\n'
              '(every bow in the armoury) at the muster field, to fetch the allies at 35.' % archers)
    p.do('click Camp1Frm.ArmyBtn', 'click ArmyFrm.ArcherBtn', 'press ArmyFrm.UpAniBtn',
         'tick SoldiersUpTimer %d' % archers, 'release ArmyFrm.UpAniBtn', 'click ArmyFrm.OkAniBtn')
    c.show('ArmyExists')
    c.show('ArmySize')


def train_guard(c, p):
    if c.get('GuardTurnsLeft') != NONE:
        return
    guards = c.get('Guards')
    assassins = c.get('Rival1.Assassins')
    if guards > assassins:
        return
    c.comment('Trains one more guard on the special units screen (%d now): rival 1\n'
              'has %d assassins, and the guards must outnumber them.' % (guards, assassins))
    p.do('click Camp1Frm.SpecialBtn', 'click GuardFrm.GuardBtn', 'click GuardFrm.OkAniBtn')


def play(c, p):
    c.comment('A new lord wins the level on difficulty 2 before rival 1 is ready for war.\n'
              'The first army, there from the start, marches the long road from the\n'
              'muster field past the first allies (6), fights the outlaws who bar the\n'
              'road at 18 in the battle program, and goes on past village 2 to rival 1\'s\n'
              'gate (63), where rival 1 yields: his army A is raised only on turn 12.\n'
              'The barracks are built at once; the second army, raised on the army\n'
              'screen as soon as they stand, follows it to 20 and goes up to the second\n'
              'allies (35). Both allies joined and rival 1 beaten, the objectives\n'
              'screen shows the level won at the end of the season, and the lord goes\n'
              'on: the level hands over to the splash and the chapter\'s closing.\n'
              'Questions the season brings are declined, news acknowledged, the tithe\n'
              'paid, heretics spared, tournaments declined; a guard is trained whenever\n'
              'rival 1\'s assassins catch up with the guards.')
    p.settle()
    c.comment('Start: a wealthier county, gold, wood and stone enough for the barracks\n'
              'and more, and soldiers in high spirits, so that an army walks three\n'
              'steps a season instead of one.')
    for field, value in (('Gold', 40000), ('Wood', 4000), ('Stone', 3000), ('Moral', 80)):
        p.do('set %s %d' % (field, value))
    c.comment('Barracks first: the army screen needs them.')
    p.do('click Camp1Frm.BuildBtn', 'click BuildFrm.BaracksBtn', 'click BuildFrm.OkAniBtn', 'click BuildFrm.Noanibtn')
    c.show('BuildSeasonsLeft')
    for _ in range(LAST_SEASON):
        turn = c.show('Turn')
        c.show('ArmyMoves')
        sys_log('turn %d moves %s state %s size %s moral %s' % (turn, c.get('ArmyMoves'), c.get('ArmyState'),
                                                            c.get('ArmySize'), c.get('Moral')))
        if c.get('HasBarracks') and not c.get('ArmyExists')[1]:
            raise_second_army(c, p)
        train_guard(c, p)
        march(c, p, 1, TO_THE_GATE, 'The first army marches on toward rival 1\'s gate (63).')
        march(c, p, 2, TO_THE_SECOND_ALLIES, 'The second army marches on toward the allies at 35.')
        p.do('click Camp1Frm.EndTurnBtn')
        # A battle started at the end of turn is watched by a timer: one more wait.
        p.do('wait')


def main():
    game_dir = sys.argv[1] if len(sys.argv) > 1 else 'build/game'
    console = Console(game_dir, SEED)
    policy = Policy(console)
    try:
        play(console, policy)
        raise SystemExit('the level was not won by turn %d' % LAST_SEASON)
    except Won:
        pass
    c = console
    c.comment('The level is won: the objectives screen shows it.')
    for field in ('Turn', 'MissionTarget1Open', 'MissionTarget2Open', 'Rival1.Alive', 'LordAlive', 'ArmyState'):
        c.show(field)
    c.send('forms')
    c.answer_to('forms')
    for n in range(1, 7):
        c.show_control('TipsFrm', 'TipLbl%d' % n)
    c.show_control('TipsFrm', 'NextLbl')
    c.show_control('TipsFrm', 'CloseBtn')
    c.comment('On to the next part of the campaign: the level hands over and ends,\n'
              'and the splash and the chapter\'s closing follow.')
    c.send('click TipsFrm.NextLbl')
    rest, files = console.finish()
    sys_log(rest)
    sys_log(repr(files))
    sys.stdout.write('\n'.join(console.script) + '\n')


if __name__ == '__main__':
    main()
